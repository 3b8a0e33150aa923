#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentShared.hpp"
#include "domain/restos/ConEmpenhoRestosFonteDAO.hpp"
#include "domain/restos/ConPrevpagRestos.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A restos a pagar commitment entered directly (CON_EMPENHO_RESTOS): a commitment of an earlier
// year (number EMP_N_EMPENHO of year EMP_ANO) still owed and carried into the exercise EXE_ANO
// of the entity ENT_CODIGO. Its number comes from the client, never from a count. A processed
// one (RES_PROCESSADO 1) holds its processed amount in EMP_LIQUIDADO. The database gives ID;
// the journal links, protocols and the descriptions of the last group come only from the list
// query (or the detail).
struct TConEmpenhoRestos : TEmpenhoComum<TConEmpenhoRestos> {
    int Fcdeventocontabilp = kNullInt;
    std::string Fdes_c1;
    std::string Fdes_c2;
    std::string Fdes_c3;
    std::string Fdes_c4;
    std::string Fdes_c5;
    std::string Fdes_c6;
    std::string Fdes_funcao;
    std::string Fdes_orgao;
    std::string Fdes_programa;
    std::string Fdes_projat;
    std::string Fdes_subfuncao;
    std::string Fdes_unidade;
    int Femp_ano = kNullInt;
    std::string Femp_data_inscr;
    double Femp_liq_liquido = 0;
    std::string Femp_modalidade_movimento;
    int Femp_proc_num = kNullInt;
    double Femp_valor_processado = 0;
    int Ffonte_iduso = kNullInt;
    std::string Ffonte_recursos;
    int Fid_orgao = kNullInt;
    int Flvr_razao_financeiro = kNullInt;
    int Fnclvr_lctop = kNullInt;
    std::string Fprotocolop;
    int Fresto_sem_disp_caixa = kNullInt;
    int Fres_processado = kNullInt;
    std::string Femp_Fonte;
    std::string Fcre_portecredor;
    std::string Fdes_caracterizacao;
    std::string Ftdes_descricao;
    std::string Fsub_descricao;
    std::string Fdestrec_codigo;
    std::string Fcpf_cnpj;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoRestos>("TConEmpenhoRestos");
    }
    // The columns and how the commitment's write stores them.
    static const std::vector<TEmpColumn>& Columns();
};

// TConEmpenhoRestossList: "conEmpenhoRestoss" and "paginacao".
using TConEmpenhoRestossList = TModelListOf<TConEmpenhoRestos>;
inline constexpr const char* kConEmpenhoRestossMember = "conEmpenhoRestoss";

// The commitment as the client sends and receives it: its funding sources and its payment
// forecast, and the names the detail looks up.
struct TConEmpenhoRestosDetalhe : TConEmpenhoRestos {
    TPaginacao Fpaginacao;
    TConEmpenhoRestosFontes FempenhoRestosFonte;
    TConPrevpagRestoss FempenhoPrevPag;
    std::string Ftce_descricao;
    std::string Fmlic_descricao;
    std::string Fobra_descricao;

    // The commitment, its sources and forecasts of a JSON object. Raises std::invalid_argument
    // for values that do not convert.
    static std::shared_ptr<TConEmpenhoRestosDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
