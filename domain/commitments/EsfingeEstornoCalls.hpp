#pragma once
#include "framework/EntryPoint.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;

// What the commitment annulments ask of the e-Sfinge exports, which build on this library: the
// export binds it at start-up (TRegisterRouters::BindEntryPoints).
namespace TEsfingeEstornoCalls {

// TEsfingeExecucaoEstornoEmpenhoDTOController::doSendCallBack: records a request protocol and
// starts the e-Sfinge send ("-esfinge ... -t ANE") of the annulment whose "id" and "empano"
// ADocument holds; returns at once.
inline TEntryPoint<void(THorseRequest& Req, const TQueryDict& ADocument)> SendCallBack{
    "O envio da anulação de empenho ao e-Sfinge"};

}  // namespace TEsfingeEstornoCalls
