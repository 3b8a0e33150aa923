#pragma once
#include <string>

#include "domain/registers/Con_tipo_conta_extraModel.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

// The extra-budget account types (CON_TIPO_CONTA_EXTRA), one table for every entity, on the
// caller's connection and transaction. Commitments, restos a pagar and the PCASP journal notes
// read one type by giving getConTipoContaExtra its "tceCodigo" as the filter; the
// extra-budget receipts ask getClassificacaoPcasp and getTipoContaCorrente the same way.
class TConTipoContaExtraDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // The connection it works on (the delete of a type takes its adjustments on the same).
    using TLookupDAO::Connection;

    // The types the query selects ("conTipoContaExtras"), with the request exercise's
    // adjustment in place of the type's PCASP code; a path with "obra" keeps the fixed-asset
    // types of immovable and common-use goods. Paged, except on a path with "/detalhe";
    // nullptr when none.
    TLookupResult<TConTipoContaExtra> getConTipoContaExtra(TRequestRef Req);
    TLookupResult<TConTipoContaExtra> getConTipoContaExtra(TRequestRef Req,
                                                           const TQueryDict& AFilter);
    // tpPost stores the type under the next free code (a code a concurrent insert took makes it
    // take the following); tpPut under its own, inserting it when there is none. USUARIO is the
    // request's user. An inactivation date that is no date fails with "Data inválida '<text>'".
    TConTipoContaExtra& AppendEditRecord(TConTipoContaExtra& AConTipoExtra,
                                         TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    bool DeleteRecordById(int Aid);
    // Every table that still names the type, one entry each (path "undefined").
    TReturnError VerificaExclusao(int Aid);
    // True when the type's accounts still hold a balance at the end of the request's exercise.
    bool VerificaSaldoContaInativar(TRequestRef Req, int Aid);

    // Moving the type's accounting of an exercise from the PCASP code of its stored adjustment
    // to Apcasp_codigo, on the months not yet sent to the audit court: queue those months for
    // book generation (before the entries go), delete the unprotocolled journal entries posted
    // under the older code, and move the unprotocolled journal-note lines. The first two must
    // run before the new adjustment is stored. Each answers whether it changed rows.
    bool removelivroscontabilizacao(int Atce_codigo, int aExe_ano, const std::string& Apcasp_codigo);
    bool insere_Registros_contabilizar_conta(int Atce_codigo, int aExe_ano,
                                             const std::string& Apcasp_codigo);
    bool setNotaLancamento(int Atce_codigo, int aExe_ano, const std::string& Apcasp_codigo);

    // The current-account kind of the type's PCASP account in the request's exercise (the
    // adjustment's code, else the type's own; Mato Grosso do Sul's kind when it has one);
    // 0 when there is none. The type is the query's "tceCodigo".
    int getTipoContaCorrente(TRequestRef Req);
    // The same, the type being AFilter's "tceCodigo".
    int getTipoContaCorrente(TRequestRef Req, const TQueryDict& AFilter);
    // The PCASP code of the type's adjustment for the request's exercise when the chart of that
    // exercise has it; empty otherwise (the type's own code is no fallback).
    std::string getClassificacaoPcasp(TRequestRef Req);
    std::string getClassificacaoPcasp(TRequestRef Req, const TQueryDict& AFilter);
};
