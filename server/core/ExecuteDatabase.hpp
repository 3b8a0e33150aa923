#pragma once

class THorseRequest;
class THorseResponse;

enum class TExecuteDatabaseType { edtNone, edtExecute, edtOpen };

// The remote SQL route POST "api/v1/torvane/execute/" of the installation's sibling servers:
// the statement comes Base64-encoded in the body's "command", the header "type" says whether
// it is a command (edtExecute) or a query (edtOpen), and "useSocket" = "true" runs it in the
// background behind a protocol. It runs with the server's own database login.
class TExecuteDatabase {
public:
    static void Registry();

    // Admits only sibling servers, then hands over to doAwait or doASync by "useSocket".
    static void doExecute(THorseRequest& Req, THorseResponse& Res);
    // The run on the request's thread; the answer carries the result.
    static void doAwait(THorseRequest& Req, THorseResponse& Res);
    // Answers with a new protocol and runs the statement on a thread of its own; the protocol
    // ends with status 2 and the result, or 4 and the failure's message.
    static void doASync(THorseRequest& Req, THorseResponse& Res);

    // Whether the request's (verified) token is one of another server of the installation.
    static bool IsSiblingServer(const THorseRequest& Req);
};
