#pragma once

#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/restos/ConEmpenhoRestos.hpp"
#include "framework/ModelBase.hpp"

// The restos commitments entered directly, "api/v1/torvane/contabil/empenhorestos/": the list,
// the detail with its sources and names, whether a number of an earlier year is already
// carried into the exercise, the kinds of good of an element, the save (validated; the
// commitment, its sources and its forecast in one transaction; nothing is posted) and the
// delete (after its checks, with its sources and forecast). A commitment is always filed under
// the request's entity and exercise.
class TConEmpenhoRestosController {
public:
    static void Registry();
    // The restos commitment note (report tag 19): the
    // master "frxDBD_Nota", one row per restos commitment of the filter
    // (TConEmpenhoRestosDAO::getNotaEmpenhoRestosReport); for each, its funding sources
    // ("cds_fonte_rec", value plus processed amount) and the signatories of its organ and unit
    // ("frxDBAssinaturasNota"), on "Nota_Empenho_Restos_MT.fr3" for an installation of Mato
    // Grosso, else "nota_empenho_restos.fr3".
    static void RegisterReportOperations();
};
