/*
 * Puts a wrapper between SQLite and the platform's default VFS, the table of functions SQLite does
 * its file work through. Constructing a FaultyVfs makes the wrapper the default, so later opens
 * land in Open, which opens the real file and gives SQLite a method table of this class's own
 * functions. Those functions either pass the call on to the real file or first ask Fault whether
 * the call must fail. Fail and Heal change the plan at any moment, for files already open too,
 * because Fault reads the live object's fields through current().
 */
#pragma once
// SQLite's file layer with failures on demand: while one of these lives, every database
// opened goes through it, and its reads, writes, truncations, syncs and shared-memory maps
// fail as told (a full disk, an I/O error), after a count of calls that succeed. Used by
// the store's tests and its fuzz target; one at a time.
//   FaultyVfs faults;
//   faults.Fail(SQLITE_FULL, 0, true); // a full disk: every write from now on, reads work
//   faults.Fail(SQLITE_IOERR, 3);      // three calls succeed, then every one fails
#include <sqlite3.h>

#include <cstring>

namespace testsupport {

// Open files point into this object's methods_ table, so databases opened while it lives must be
// closed before it goes.
class FaultyVfs {
public:
    FaultyVfs() {
        real_ = sqlite3_vfs_find(nullptr);
        // Starts as a copy, so entries not replaced below, such as delete and access, remain the
        // platform's own functions and do not fail on demand.
        vfs_ = *real_;
        // SQLite allocates szOsFile bytes for each file it opens. The size covers the File header
        // and, right behind it, the real layer's own file structure.
        vfs_.szOsFile = int(sizeof(File)) + real_->szOsFile;
        vfs_.zName = "faulty";
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        current() = this;
        // The 1 makes this the default VFS, so code that opens a database without naming a VFS
        // comes through here unchanged.
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FaultyVfs() {
        sqlite3_vfs_unregister(&vfs_);
        // Registering the real VFS again with 1 makes it the default once more for databases
        // opened later.
        sqlite3_vfs_register(real_, 1);
        current() = nullptr;
    }
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // From now on, after `succeeding` more calls, every call fails with `code`.
    void Fail(int code, long succeeding = 0, bool writesOnly = false) {
        code_ = code;
        left_ = succeeding;
        writesOnly_ = writesOnly;
    }
    // The count in failures() survives healing. Calls made while healed use up nothing of left_,
    // and the next Fail sets a new plan.
    void Heal() { code_ = SQLITE_OK; }
    long failures() const { return failures_; }

private:
    // base must stay the first member: SQLite holds a sqlite3_file pointer and the functions below
    // cast it back to File.
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };

    // The file functions receive a file and no VFS, so they find the plan through this one static
    // pointer.
    static FaultyVfs*& current() {
        static FaultyVfs* vfs = nullptr;
        return vfs;
    }
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    // SQLITE_OK, or the code this call fails with.
    static int Fault(bool isWrite = true) {
        // With Fail(code, 3), left_ goes 3, 2, 1, 0 over three calls that succeed, and the fourth
        // returns the code. Under writesOnly a read leaves before the countdown, so it neither
        // fails nor uses up one of the calls.
        FaultyVfs* v = current();
        if (!v || v->code_ == SQLITE_OK || (v->writesOnly_ && !isWrite)) return SQLITE_OK;
        if (v->left_ > 0) {
            --v->left_;
            return SQLITE_OK;
        }
        ++v->failures_;
        return v->code_;
    }
    // The low byte of a SQLite result is its primary code. Any I/O error is narrowed to the one
    // for the operation, so SQLITE_IOERR on a read becomes SQLITE_IOERR_READ, while SQLITE_FULL
    // passes unchanged.
    static int Coded(int fault, int ioerr) { return (fault & 0xff) == SQLITE_IOERR ? ioerr : fault; }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
        auto* self = static_cast<FaultyVfs*>(vfs->pAppData);
        auto* file = reinterpret_cast<File*>(f);
        file->real = reinterpret_cast<sqlite3_file*>(file + 1);
        std::memset(file->real, 0, size_t(self->real_->szOsFile));
        // A null method table tells SQLite that the file is not open, so after a failed real open
        // it does not call xClose on it.
        file->base.pMethods = nullptr;
        // The real VFS is passed, not the copy, as the copy's pAppData now holds this object and
        // the real open may rely on its own.
        int rc = self->real_->xOpen(self->real_, name, file->real, flags, outFlags);
        if (rc != SQLITE_OK) return rc;
        // Files opened through this object share one table, refilled at each open. That works
        // because the functions put in it look up the real methods of the file they are given.
        self->methods_ = *file->real->pMethods;
        self->methods_.xClose = &Close;
        self->methods_.xRead = &Read;
        self->methods_.xWrite = &Write;
        self->methods_.xTruncate = &Truncate;
        self->methods_.xSync = &Sync;
        self->methods_.xFileSize = &FileSize;
        self->methods_.xLock = &Lock;
        self->methods_.xUnlock = &Unlock;
        self->methods_.xCheckReservedLock = &CheckReservedLock;
        self->methods_.xFileControl = &FileControl;
        self->methods_.xSectorSize = &SectorSize;
        self->methods_.xDeviceCharacteristics = &DeviceCharacteristics;
        self->methods_.xShmMap = &ShmMap;
        self->methods_.xShmLock = &ShmLock;
        self->methods_.xShmBarrier = &ShmBarrier;
        self->methods_.xShmUnmap = &ShmUnmap;
        self->methods_.iVersion = 2;  // no memory-mapped reads: every read comes through here
        file->base.pMethods = &self->methods_;
        return SQLITE_OK;
    }
    static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    static int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        if (int e = Fault(false)) return Coded(e, SQLITE_IOERR_READ);
        return Real(f)->pMethods->xRead(Real(f), p, n, at);
    }
    static int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        if (int e = Fault()) return Coded(e, SQLITE_IOERR_WRITE);
        return Real(f)->pMethods->xWrite(Real(f), p, n, at);
    }
    static int Truncate(sqlite3_file* f, sqlite3_int64 size) {
        if (int e = Fault()) return Coded(e, SQLITE_IOERR_TRUNCATE);
        return Real(f)->pMethods->xTruncate(Real(f), size);
    }
    static int Sync(sqlite3_file* f, int flags) {
        if (int e = Fault()) return Coded(e, SQLITE_IOERR_FSYNC);
        return Real(f)->pMethods->xSync(Real(f), flags);
    }
    // Sizes, locks and controls go straight through: they do not ask Fault, so they neither fail
    // nor count towards `succeeding`.
    static int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
    static int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
    static int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
    static int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
    static int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
    static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    // Counted as a write, since Fault is called with its default, so a writesOnly plan fails it as
    // well.
    static int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
        if (int e = Fault()) return Coded(e, SQLITE_IOERR_SHMMAP);
        return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, p);
    }
    static int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    }
    static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
    static int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    int code_ = SQLITE_OK;
    long left_ = 0;
    bool writesOnly_ = false;
    long failures_ = 0;
};

}  // namespace testsupport
