#pragma once

class THorseRequest;
class THorseResponse;

// GET "relatoriosfiltros/:tagrelatorio": the filter widgets of a report's filter screen.
class TSpRelatoriosFiltrosController {
public:
    static void Registry();
    static void doList(THorseRequest& Req, THorseResponse& Res);
};
