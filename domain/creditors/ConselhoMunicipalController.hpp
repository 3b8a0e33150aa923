#pragma once

// "api/v1/torvane/contabil/conselho/": the municipal councils, and under "conselho/membro/" and
// "conselho/reuniao/" their members and meetings with the preview and the upload of each one's
// PDF document in the document repository.
class TConselhoMunicipalController {
public:
    static void Registry();
};
