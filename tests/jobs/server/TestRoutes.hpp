#pragma once

// Routes of the test server beside the job launcher.

// POST "api/v1/torvane/testes/upload/:destino" saves the request's files with TMFDFile
// ("repositorio" or "temporario") and answers the upload's result.
void RegisterUploadTestRoute();

// The test report under the key of tag 4: the entities (ENT_CODIGO, ENT_NOME, ENT_CNPJ) as the
// generic table of "Relatorios/VelmoraWeb/Teste/frxTesteEntidades.fr3", a template the tests
// write into the program's folder.
void RegisterTestReport();
