#pragma once

// Entities, users and settings: the controllers of this area whose resources are not built yet.
// When a resource is built, its controller moves to a module of its own and leaves this file.

class TDownloadFilesController {
public:
    static void Registry();
};

class TInfoController {
public:
    static void Registry();
};

class TConGrupoUsuarioController {
public:
    static void Registry();
};
