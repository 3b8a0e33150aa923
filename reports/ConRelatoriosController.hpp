#pragma once

class THorseRequest;
class THorseResponse;

// The report screens of the front-end: GET "relatorios/" (the catalogue of a group) and
// "relatorios/menu", "relatorios/menu/menu", "relatorios/menu/orgaounidade" (the report menu
// tree; the last the menu by organ and unit).
class TConRelatoriosController {
public:
    static void Registry();
    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListMenu(THorseRequest& Req, THorseResponse& Res);
};
