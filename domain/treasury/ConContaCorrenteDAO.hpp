#pragma once
#include <memory>
#include <string>

#include "domain/treasury/ConContaCorrente.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The bank accounts (CON_CONTA_CORRENTE) on the caller's connection; the caller owns the
// transaction. The one way other subsystems read an account: getContaCorrente with the
// keys' "cocCodigo" (first row).
class TConContaCorrenteDAO {
public:
    explicit TConContaCorrenteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The accounts of AentCodigo (above 0; else the request's entity), filtered by the query's
    // keys that are the account's JSON names, paged unless the path holds "/detalhe". A path
    // with "contaCaixa" adds the database's cash account (code 0, whichever entity stored it)
    // to the entity's accounts (the caller filters); one with "encerrarconta" only closed
    // accounts. No other entity's account is ever read. The query's "fonteEmpenho" and
    // "desdobramento" keep the accounts holding that source in the exercise. nullptr when none.
    std::shared_ptr<TConContaCorrentesList> getContaCorrente(TRequestRef Req, int AentCodigo);
    // The same, filtered by AFilter (also its "fonteEmpenho" and "desdobramento") in place of
    // the request's query.
    std::shared_ptr<TConContaCorrentesList> getContaCorrente(TRequestRef Req,
                                                             const TQueryDict& AFilter,
                                                             int AentCodigo);
    // The entity's accounts for prints: always paged, never the cash account.
    std::shared_ptr<TConContaCorrentesList> getContaCorrenteRelatorio(TRequestRef Req,
                                                                      int AentCodigo);
    // The same, filtered by AFilter in place of the request's query.
    std::shared_ptr<TConContaCorrentesList> getContaCorrenteRelatorio(TRequestRef Req,
                                                                      const TQueryDict& AFilter,
                                                                      int AentCodigo);
    // The accounting balances of the accounts Acoc1 .. Acoc2 on Adata (SEL_SALDO_CC), filtered
    // by AFilter (the account's JSON names).
    std::shared_ptr<TConContaCorrentesList> getsaldoContabil(
        TRequestRef Req, const TQueryDict& AFilter, int Abanco, int Acoc1, int Acoc2,
        const std::string& Adata, int Consolidado, int ValorZerado, const std::string& aEntidades);
    // Inserts (tpPost: the next code of the table, never one taken meanwhile) or updates the
    // account of its code. AContaCaixa with code 0 is the cash account, which takes its fixed
    // values. Sets cocCodigo to the stored code.
    TConContaCorrente& AppendEditRecord(TConContaCorrente& AConta, TTipoAcaoGravar ATipoAcaoGravar,
                                        TRequestRef Req, bool AContaCaixa = false);
    // Every reason that forbids deleting the account. Never raises.
    TReturnError VerificaExlusaoConta(int AConta);
    bool DeleteRecord(int AConta);
    // True when another account of AEntidade is the default one.
    bool VericaExisteContaPadrao(int AConta, int AEntidade);
    // The three steps that carry a change of an adjustment's PCASP account into the books;
    // each true when its statement touched a row.
    bool removelivroscontabilizacao(int Acoc_codigo, int aExe_ano, int Aent_codigo,
                                    const std::string& Apcasp_codigo);
    bool insere_Registros_contabilizar_conta(int Acoc_codigo, int aExe_ano, int Aent_codigo,
                                             const std::string& Apcasp_codigo);
    bool setNotaLancamento(int Acoc_codigo, int aExe_ano, int Aent_codigo,
                           const std::string& Apcasp_codigo);
    // Closes (a closing date) or reactivates (none) the account of its code and entity when it
    // belongs to the managing unit; true when the row changed.
    bool setEncerramentoConta(const TConContaCorrente& AConta, TRequestRef Req);
    // The entity's accounts not yet sent to the audit court that hold a source in the exercise.
    std::shared_ptr<IDataSet> getContaCorrenteDTO(TRequestRef Req);

private:
    IConnection& FConnection;
};
