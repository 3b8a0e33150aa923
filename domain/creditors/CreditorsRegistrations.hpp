#pragma once

// Creditors, banks and officials: the controllers of this area whose resources are not built yet.
// When a resource is built, its controller moves to a module of its own and leaves this file.
// Every controller of the area is built now.
