#pragma once
#include <vector>

#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class TRequestContent;

// What the commitment save asks of areas built after this one (the e-Sfinge exports, the
// liquidations' payroll and termination documents): they bind these at start-up
// (TRegisterRouters::BindEntryPoints).
namespace TCommitmentLaterCalls {

// Records a request protocol and starts the e-Sfinge send of the commitment whose "id" and
// "empano" ADocument holds, as a job ("-esfinge <protocol> ... -t EMP"). Called after
// the commitment's commit: a failure is logged, the saved commitment is answered.
inline TEntryPoint<void(THorseRequest& Req, const TQueryDict& ADocument)> EnviaEmpenhoEsfinge{
    "O envio do empenho ao e-Sfinge"};

// Writes the payroll ("empenhoFolha") or termination ("empenhoRescisao") documents of the
// commitment, each carrying the commitment's keys already, inside the save's transaction.
inline TEntryPoint<void(std::vector<TJson>& ALines, TRequestContent& Req, IConnection& AConnection)>
    SalvarFolhas{"A gravação das folhas de pagamento do empenho"};
inline TEntryPoint<void(std::vector<TJson>& ALines, TRequestContent& Req, IConnection& AConnection)>
    SalvarRescisoes{"A gravação das rescisões do empenho"};

}  // namespace TCommitmentLaterCalls
