#pragma once
#include "framework/EntryPoint.hpp"

class THorseRequest;

// What the commitment annulments ask of the e-Sfinge exports, which build on this library: the
// export binds it at start-up (TRegisterRouters::BindEntryPoints).
namespace TEsfingeEstornoCalls {

// TEsfingeExecucaoEstornoEmpenhoDTOController::doSendCallBack: records a request protocol and
// starts the e-Sfinge send ("-esfinge ... -t ANE") of the annulment whose id the request's
// query "id" holds; returns at once.
inline TEntryPoint<void(THorseRequest& Req)> SendCallBack{"O envio da anulação de empenho ao e-Sfinge"};

}  // namespace TEsfingeEstornoCalls
