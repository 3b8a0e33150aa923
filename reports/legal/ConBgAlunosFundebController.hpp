#pragma once

class THorseRequest;
class THorseResponse;

// The FUNDEB pupils of the annual accounts ("alunosFundeb"): the group 1 grid of annex 42 of
// the request's exercise, its save as one batch that replaces what the request's entity
// stored for the exercise, and the delete of one stored row of that exercise and entity.
class TConBgAlunosFundebController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    // The stored rows of the request's exercise and entity are deleted and every line of the
    // body stored anew under them, in one transaction answered after its commit: a failure
    // leaves the stored grid as it was.
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);
};
