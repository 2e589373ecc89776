// The platform layer: device facts, files, the web client and the simulated services.
