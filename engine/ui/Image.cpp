/*
 * Sizes the image's rect from its sprite; an empty sprite changes nothing.
 */
#include "engine/ui/Image.h"

#include "engine/GameObject.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite.empty()) gameObject()->transform.sizeDelta = sprite.nativeSize;
}

}  // namespace engine
