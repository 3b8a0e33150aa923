#pragma once

class THorseRequest;
class THorseResponse;

// GET "controlador/:ano/:mes/:consulta": the internal controller's monthly figures by query
// code (the tag of the matching printed report): revenue by category (180), revenue subject to
// the PASEP deduction (253), the PASEP (465), the revenue and spending figures (474), the
// FUNDEB spending and application summaries (475, 476) and the full FUNDEB summary (475476);
// 490, 491, 492 and 491492 are 474, 475, 476 and 475476 for the legislative entities.
class TControladorConsultasController {
public:
    static void Registry();
    static void doList(THorseRequest& Req, THorseResponse& Res);
};
