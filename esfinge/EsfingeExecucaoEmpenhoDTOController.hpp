#pragma once
#include <memory>
#include <string>

#include "esfinge/EsfingeExport.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;
struct TTblProtocoloRequisicoes;

// The e-Sfinge export of a commitment: GET
// "api/v2/torvane/contabil/esfinge/execucaoorcamentaria/empenho/:codigoUG" (query "id" and
// "empano") or a save's call of doSendCallBack starts the job "-esfinge ... -t EMP"; the job reads
// the record, posts it to "/execucaoorcamentaria/empenho/enviar", stamps the remittance on its rows
// and ends the protocol with 2, or 4 and the service's errors.
class TEsfingeExecucaoEmpenhoDTOController
    : public TEsfingeExportController<TEsfingeExecucaoEmpenhoDTOController> {
public:
    static const TEsfingeExportShape& Shape();
};

// The synchronous send of a ready document of the export.
class TEmpenhoDTOController {
public:
    static TEsfingeRetornoList Send(TRequestRef ARequest, const TJson* ADTO);
};
