#pragma once

// The book routes under "api/v1/torvane/contabil/contabilizacao/": the journal entries of the
// generated books of the request's entity and exercise, one entry with its C, P and O account
// lines, the save of an entry with its lines (lines are added or updated, never removed) and
// the delete of an entry with its lines. Saves and deletes are one transaction each.
class TConNcLivrosDiarioController {
public:
    static void Registry();
};
