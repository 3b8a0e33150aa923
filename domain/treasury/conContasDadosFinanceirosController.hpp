#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"

// One bank account with its PCASP account, agency and number, as CON_CONTAS_DADOS_FINANCEIROS
// gives it for the choice of an account of a financial movement.
struct TConContasDadosfinanceiros : TModel<TConContasDadosfinanceiros> {
    std::string Fagencia;
    int Fcoc_codigo = kNullInt;
    std::string Fcoc_dtencerramento;
    std::string Fconta;
    std::string Fpnl_codigo_formatado;
    int Fpnl_codreduzido = kNullInt;
    std::string Fpnl_descricao;

    static const TModelTable& ModelTable();
};

using TConContasDadosfinanceirossList = TModelListOf<TConContasDadosfinanceiros>;
inline constexpr const char* kConContasDadosfinanceirossMember = "conContasDadosfinanceiross";

// The accounts of AEntidade (ACaixa "1": the cash account too, AContaUg the managing-unit
// flag); on a path with "fonte" only those open at the query's "data" holding the source
// "fonterecursos" with breakdown "desdobramento". nullptr when none.
class TconContasDadosFinanceirosDAO {
public:
    explicit TconContasDadosFinanceirosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}
    std::shared_ptr<TConContasDadosfinanceirossList> getconContasDadosFinanceiros(
        TRequestRef Req, int AEntidade, const std::string& ACaixa, const std::string& AContaUg);

private:
    IConnection& FConnection;
};

// "condadosfinanceiros/:entcodigo/:contaug" and "condadosfinanceiros/fonte".
class TconContasDadosFinanceirosController {
public:
    static void Registry();
};
