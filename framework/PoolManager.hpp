#pragma once

// The pool of connection definitions, created once per process when connections are pooled.
class TPoolManager {
public:
    // Frees the pooled connection definitions.
    static void finalize();
};
