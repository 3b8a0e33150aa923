#pragma once

// "api/v1/torvane/contabil/orgaounidade/": the organs and units of the request's exercise and
// entity: list (and "orgaounidade/visao/", the organ/unit view), insert or update by ORG_CODIGO,
// delete by ID (the database refuses a row still in use).
class TTboOrgaoController {
public:
    static void Registry();
};
