#pragma once
#include <optional>
#include <string>
#include <tuple>

#include "framework/DateTime.hpp"
#include "server/http/Horse.hpp"

class TRequestContent;

// The daily e-signature run: once a day the accounting notes of one day are printed as PDFs
// through the report engine and sent with their signers to the e-signature service
// (TViDoziClient). The job "-vidozi" runs it, started by checkEnvio by the state file
// "ViDozi.ini" (TViDoziState); GET "api/v1/torvane/contabil/vidozi/document/" runs it on demand.
class TViDoziController {
public:
    // Last global middleware: after the answer, claims the state file and starts the
    // "-vidozi" job when the day's run is due; when that job ended well and another day is
    // due, the next one follows. Never changes the answer.
    static void checkEnvio(THorseRequest& Req, THorseResponse& Res, const TNext& Next);
    // Whether the run is due by the file's state on the given day ("dd/mm/yyyy").
    static bool IsDue(const std::string& AToday);
    // Claims the file and starts the job when it is due; true when a job was started.
    static bool StartIfDue();
    static void Registry();
    // GET "document/": the run over the query's "dateDocument" (required), "numberDocument"
    // and "tagRelatorio" and the headers "exercicio" and "entCodigo", answered once it ended.
    static void doList(THorseRequest& Req, THorseResponse& Res);

    // One run over the notes AReq selects. Reading the notes fails to the caller; any later
    // failure is logged and ends the run.
    static void MakeRelatorios(TRequestContent& AReq);
    // The worker token of the run, valid until the end of the day. Never logged.
    static std::string makeTokenLx();
    // The end of the worker token made at ANow: the midnight that ends its day.
    static TDateTime TokenExpiry(TDateTime ANow);

    // The document type of a note by its report tag and kind code.
    static std::string TipoDocumento(int ATag, const std::string& ATipo);
    // The external key of a note: its source id when above 0, else entity, number, payment
    // number and commitment year (the last two when above 0) joined.
    static std::string IdExterno(int AId, int AEntidade, int ANumero, int APagNumero,
                                 int AEmpAno);
};

// Dates of "ViDozi.ini" are "dd/mm/yyyy". AOffsetDays moves from today.
std::string ViDoziDate(int AOffsetDays = 0);
// (year, month, day) of such a date, or nothing; and the day after it.
std::optional<std::tuple<int, int, int>> ViDoziParseDate(const std::string& text);
std::string ViDoziNextDay(const std::string& ADate);
