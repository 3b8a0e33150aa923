#pragma once

// Routes of the test server beside the job launcher.

// POST "api/v1/torvane/testes/upload/:destino" saves the request's files with TMFDFile
// ("repositorio" or "temporario") and answers the upload's result.
void RegisterUploadTestRoute();
