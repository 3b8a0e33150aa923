#include "reports/budget_treasury/dao/RelBoletimDiarioPagtoDAO.hpp"

#include "domain/accounting/AccountingValidation.hpp"

using namespace TExecFrame;

namespace TRelBoletimDiarioPagtoDAO {

std::string Template(int ATag, bool AApresentaHistorico) {
    if (ATag == 95)
        return "RelRestosaPagar_Pagos.fr3";
    return AApresentaHistorico ? "BDPNew.fr3" : "BDPNewHist.fr3";
}

int TipoPag(int ATipoOp) {
    switch (ATipoOp) {
        case 1:
            return 1;
        case 2:
            return 3;
        case 3:
            return 2;
        default:
            return 0;
    }
}

std::string Ordem(bool ADinamico, int AOrdem) {
    std::string ordem = ADinamico ? "DATA, TIPO_PAG, DESCR_TIPO" : "TIPO_PAG, DESCR_TIPO";
    if (AOrdem == 1)
        ordem += ", CREDOR";
    if (!ADinamico)
        ordem += ", DATA";
    return ordem;
}

namespace {

// The 21 arguments both procedures take, with the fixed number AOpcao.
TStatement Chamada(const char* AProcedimento, const TFilterReport& f, const TPrologue& p,
                   int AOpcao) {
    TStatement s("SELECT * FROM ");
    s.Add(AProcedimento)
        .Add("(")
        .Values({p.Exercicio,
                 p.Entidade,
                 p.Competencia,
                 Zeros(f.orgao1, 2),
                 Zeros(f.orgao2, 2),
                 Zeros(f.unidade1, 3),
                 Zeros(f.unidade2, 3),
                 f.nat1,
                 f.nat2,
                 f.cred1,
                 f.cred2,
                 f.emp1,
                 f.emp2,
                 f.op1,
                 f.op2,
                 Data(f.data_inicial),
                 Data(f.data_final),
                 f.consolidado,
                 f.tipo_op,
                 AOpcao,
                 p.EntreVirgulas()})
        .Add(") WHERE 1 = 1");
    return s;
}

// The function, subfunction, programme and project/activity ranges.
void Funcional(TStatement& s, const TFilterReport& f) {
    s.Between("COALESCE(DES_FUNCAO, '00')", Zeros(f.funcao1, 2), Zeros(f.funcao2, 2))
        .Between("COALESCE(DES_SUBFUNCAO, '000')", Zeros(f.subfuncao1, 3), Zeros(f.subfuncao2, 3))
        .Between("COALESCE(DES_PROGRAMA, '0000')", Zeros(f.prog1, 4), Zeros(f.prog2, 4))
        .Between("COALESCE(DES_PROJAT, '0000')", Zeros(f.projat1, 4), Zeros(f.projat2, 4));
}

}  // namespace

TStatement Pagamentos(IConnection& AConnection, TFilterReport& f, const TPrologue& p) {
    f.nat1 = "0";
    f.nat2 = "z";
    TLibValidaChecks::FiltroNaturezaDespesa(AConnection, f.natdesp1, f.natdesp2, f.nat1, f.nat2);
    TStatement s = Chamada("CON_SEL_OPS", f, p, 48);
    Funcional(s, f);
    s.Between("COALESCE(ELEMENTO, '00')", Zeros(f.elem1, 2), Zeros(f.elem2, 2))
        .Between("COALESCE(SUB_ELEMENTO, '00')", Zeros(f.subelem1, 2), Zeros(f.subelem2, 2))
        .Between("COALESCE(TDES_CODIGO, 0)", f.tdesp1, f.tdesp2)
        .Between("COALESCE(DES_CODREDUZIDO, 0)", f.desp1, f.desp2)
        .Between("COALESCE(COC_CODIGO, 0)", Numero(f.coc1, "coc1"), Numero(f.coc2, "coc2"));
    if (f.tag_relatorio == 48 && TipoPag(f.tipo_op) != 0)
        s.Add(" AND TIPO_PAG = ").Value(TipoPag(f.tipo_op));
    s.Add(" ORDER BY ").Add(Ordem(f.bolFiltrochkDinamico, f.ordem));
    return s;
}

TStatement Restos(const TFilterReport& f, const TPrologue& p) {
    TStatement s = Chamada("CON_SEL_OPS_RESTOS", f, p, 9);
    s.Add(" AND TIPO_PAG = 3");
    Funcional(s, f);
    s.Between("ANO_EMP", Numero(f.ano1, "ano1"), Numero(f.ano2, "ano2"));
    if (f.tipo_resto == 1)
        s.Add(" AND TIPO_RESTO = 'P'");
    else if (f.tipo_resto == 2)
        s.Add(" AND TIPO_RESTO = 'NP'");
    s.Add(" ORDER BY ").Add(Ordem(f.bolFiltrochkDinamico, f.ordem));
    return s;
}

TStatement Entidade(const TFilterReport& f, const TPrologue& p) {
    TStatement s("SELECT * FROM CON_ENTIDADE WHERE ENT_CODIGO = ");
    s.Value(f.consolidado == 1 ? p.Entidade : 0);
    return s;
}

TStatement NotasFiscais(const TFilterReport& f, const TPrologue& p, const IDataSetCursor& ARow) {
    const bool mostra = f.anu_tipo == "1";
    TStatement s(
        "SELECT N.LIQ_NUMERO, N.NOT_SERIE, N.NOT_NUMERO, N.CG_IDENTIFICACAO,"
        " N.NOT_VALOR_NOTA, N.NOT_VALOR_LIQUIDO, N.NOT_VALOR_DESCONTO, L.LIQ_DATA"
        " FROM CON_LIQUIDACAO_RESTOS L"
        " JOIN CON_NOTA_FISCAL_RESTOS N ON N.ID_LIQUIDACAO = L.ID"
        " JOIN CON_NOTA_FISCAL_PAG_RESTOS P ON P.ENT_CODIGO = N.ENT_CODIGO"
        " AND P.EXE_ANO = N.EXE_ANO AND P.EMP_N_EMPENHO = N.EMP_N_EMPENHO"
        " AND P.EMP_ANO = N.EMP_ANO AND P.LIQ_NUMERO = N.LIQ_NUMERO"
        " AND P.NOT_SERIE = N.NOT_SERIE AND P.NOT_NUMERO = N.NOT_NUMERO"
        " WHERE N.ENT_CODIGO = ");
    s.Value(mostra ? Inteiro(ARow, "ENT") : 0)
        .Add(" AND N.EXE_ANO = ")
        .Value(mostra ? p.Exercicio : 0)
        .Add(" AND N.EMP_N_EMPENHO = ")
        .Value(mostra ? Inteiro(ARow, "EMP") : 0)
        .Add(" AND N.EMP_ANO = ")
        .Value(mostra ? Inteiro(ARow, "ANO_EMP") : 0)
        .Add(" AND P.PAG_NUMERO = ")
        .Value(mostra ? Inteiro(ARow, "PAG_NUMERO") : 0)
        .Add(" ORDER BY N.LIQ_NUMERO, N.NOT_NUMERO");
    return s;
}

}  // namespace TRelBoletimDiarioPagtoDAO
