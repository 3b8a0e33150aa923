#pragma once

// "api/v1/torvane/contabil/recursos/federais/destinatario/": the recipients of the
// notifications of federal resources: list with the texts of their codes, insert or update,
// delete by code.
class TTboRecursosFederaisDestController {
public:
    static void Registry();
};
