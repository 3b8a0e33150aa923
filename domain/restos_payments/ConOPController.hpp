#pragma once

// GET "api/v1/torvane/contabil/conop/": the payment orders of the request's entity and exercise
// (CON_OP), filtered, ordered and paged by the query; a lookup list that only reads.
class TConOPController {
public:
    static void Registry();
};
