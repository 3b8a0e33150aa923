#include "domain/accounting/EncerramentoBalancaoDAO.hpp"

#include <stdexcept>

// ===== The run: months, marks, book rows, journal entries and their account lines, balances =====

TEncerramentoBalancaoDAO::TEncerramentoBalancaoDAO(const TparamsStart& AStartParams,
                                                   const TparamsTabelas& ATabelas,
                                                   const TLancamento& ALancamento,
                                                   IConnection& AConnection)
    : FStartParams(AStartParams),
      FTabelas(ATabelas),
      FLancamento(ALancamento),
      Fconnection(AConnection) {}

Tmeses TEncerramentoBalancaoDAO::GetMesesNaoGerados(const TparamsStart& AParams, int TIPO) {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::addMes(int mes, const std::string& mes_descricao, TTypeGeracao tipogeracao,
                                      bool encerramento, Tmeses& arrmeses) {
    throw std::logic_error("not written yet");
}

Tmeses TEncerramentoBalancaoDAO::getMesesInconsistencia() {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::setUsuarioGeracao() {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::setRemoveUsuarioGeracao() {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::setMesGeracao(bool remove, const TparamsStart& AParams, int aMes) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::setGeracaoCompetencia(int aMes, bool Gera) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::setCompetenciaGerada(const Tmes& aMes) {
    throw std::logic_error("not written yet");
}

std::shared_ptr<IDataSet> TEncerramentoBalancaoDAO::getlivro_atualiza(const Tmes& mes, int encerra,
                                                                   int ENCERRACARGA) {
    throw std::logic_error("not written yet");
}

std::shared_ptr<IDataSet> TEncerramentoBalancaoDAO::getlivro(const Tmes& mes, int encerra, int ano,
                                                          int entidade, TDateTime Data,
                                                          const std::string& filtro,
                                                          const std::string& relacao,
                                                          int livroGerado, int mes_lanc,
                                                          int ENCERRACARGA) {
    throw std::logic_error("not written yet");
}

std::shared_ptr<TConNcLivrosDiarioDetalhe> TEncerramentoBalancaoDAO::insereLivroPrincipal(
    const TparamsStart& AStartParams, IDataSet& qryLivros, int idnclivro) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::removeContasFilhas(IDataSet& qryLivros, int idnclivro) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::insereContasFilhas(IDataSet& qryLivros, int id_livro,
                                                  int& ID_NCLIVROCONTA) {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::Remove_lista_geracao(const std::string& id, int entidade, int EXE_ANO) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::RemoveLivrosNaoGerados(int aMes) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::AtualizaSaldo(const Tmes& aMes, int aUltimoMes,
                                             TDateTime DataEncerramento, int entidade, int ano,
                                             int mes_lanc) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::AtualizaSaldolivros(int entidade, int ano, int mes_lanc, int tabela,
                                                   const std::string& filtro) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::AtualizaSaldoGeral(int entidade, int ano, int mes_lanc,
                                                  const std::string& Data) {
    throw std::logic_error("not written yet");
}

bool TEncerramentoBalancaoDAO::ajusta_mapa(const Tmes& aMes) {
    throw std::logic_error("not written yet");
}

void TEncerramentoBalancaoDAO::remove_registro_contabilizacao() {
    throw std::logic_error("not written yet");
}

// ===== Cleaning before a full run =====

#include <cctype>

#include "domain/accounting/BookQueueDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/FirebirdLiterals.hpp"

namespace EncerramentoLimpezaDetail {

// A table or column name of the book catalogue: only letters, digits and "_" go into a
// statement.
bool IsIdentifier(const std::string& AName) {
    if (AName.empty())
        return false;
    for (unsigned char c : AName)
        if (!std::isalnum(c) && c != '_')
            return false;
    return true;
}

std::string Identifier(const std::string& AName) {
    if (!IsIdentifier(AName))
        throw std::runtime_error("Nome inválido no catálogo de livros: '" + AName + "'");
    return AName;
}

// ",m1,m2..." of the run's month codes, for lists that start with -1 or 98.
std::string MonthList(const Tmeses& AMeses) {
    std::string list;
    for (const Tmes& m : AMeses) list += "," + std::to_string(m.mes);
    return list;
}

// The quoted periods of the fiscal-responsibility annexes that a regenerated month 3 to 12
// feeds: those that end with or after it.
const char* PeriodsFedBy(int AMes) {
    switch (AMes) {
        case 3:
        case 4:
            return "'1_SEMESTRE','1_QUADRIMESTRE','2_QUADRIMESTRE','3_QUADRIMESTRE','2_SEMESTRE',"
                   "'2_BIMESTRE','3_BIMESTRE','4_BIMESTRE','5_BIMESTRE','6_BIMESTRE','ANUAL'";
        case 5:
        case 6:
            return "'1_SEMESTRE','2_QUADRIMESTRE','3_QUADRIMESTRE','2_SEMESTRE','3_BIMESTRE',"
                   "'4_BIMESTRE','5_BIMESTRE','6_BIMESTRE','ANUAL'";
        case 7:
        case 8:
            return "'2_QUADRIMESTRE','3_QUADRIMESTRE','2_SEMESTRE','4_BIMESTRE','5_BIMESTRE',"
                   "'6_BIMESTRE','ANUAL'";
        case 9:
        case 10:
            return "'2_SEMESTRE','3_QUADRIMESTRE','5_BIMESTRE','6_BIMESTRE','ANUAL'";
        default:
            return "'2_SEMESTRE','3_QUADRIMESTRE','6_BIMESTRE','ANUAL'";
    }
}

}  // namespace EncerramentoLimpezaDetail

void TEncerramentoBalancaoDAO::Remove_lista_geracaoEntidade(int entidade, int EXE_ANO) {
    const std::string e = std::to_string(entidade);
    const std::string y = std::to_string(EXE_ANO);
    // The queued changes become month-changed marks before the queue is emptied.
    Fconnection.ExecuteSql(
        " UPDATE CON_NCGERACAO_LIVROS C  SET C.ALTERACAO = 'S'  WHERE C.ENT_CODIGO = " + e +
        " AND C.EXE_ANO = " + y +
        " AND EXISTS (SELECT 1 FROM CON_NCLISTA_GERACAO L WHERE L.EXE_ANO = C.EXE_ANO"
        " AND L.ENT_CODIGO = C.ENT_CODIGO AND L.MES = C.MES)");
    Fconnection.ExecuteSql(" DELETE FROM CON_NCLISTA_GERACAO  WHERE ENT_CODIGO = " + e +
                           " AND EXE_ANO = " + y);
}

void TEncerramentoBalancaoDAO::LimpaDadosTabela(const Tmes& aMes) {
    const std::string scope = " ENT_CODIGO = " + std::to_string(FStartParams.entidade) +
                              " AND EXE_ANO = " + std::to_string(FStartParams.ano);
    const std::string m = std::to_string(aMes.mes);
    Fconnection.ExecuteSql(" DELETE FROM CON_NCLIVROS_DIARIO_SALDO WHERE" + scope +
                           " AND COALESCE(MES_ENCERRAMENTO, MES) = " + m);
    Fconnection.ExecuteSql(" DELETE FROM CON_NCLIVROS_DIARIO WHERE" + scope +
                           " AND CONTA_GERADA = 'N' AND MES IN (98, " + m +
                           ") AND COALESCE(PROTOCOLO,'') = ''");
    Fconnection.ExecuteSql(" DELETE FROM CON_NCLISTA_GERACAO WHERE" + scope + " AND MES IN (98, " +
                           m + ")");
    Fconnection.ExecuteSql(
        " UPDATE CON_NCGERACAO_LIVROS SET DATA_GERACAO = NULL, ALTERACAO = NULL WHERE" + scope +
        " AND MES IN (98, " + m + ") AND COALESCE(PROTOCOLO,'') = ''");
}

void TEncerramentoBalancaoDAO::LimpaGeracaoLRF(const Tmes& aMes) {
    if (FStartParams.Geracao != 0 || TLibFunctions::getVersaoEstado() != "MS")
        return;
    const int m = aMes.mes;
    std::string condition;
    if (m == 99)
        condition.clear();  // the budget feeds every annex
    else if (m == 0 || m == 1 || m == 2)
        condition = " AND TIPO_ANEXO <> 4";
    else if (m >= 3 && m <= 12)
        condition = " AND TIPO_ANEXO <> 4 AND POSITION(','''||PERIODO||''',' IN " +
                    TLibFunctions::QuotedStr(std::string(",") +
                                             EncerramentoLimpezaDetail::PeriodsFedBy(m) + ",") +
                    ") > 0";
    else
        return;  // the closing (98) feeds no annex
    Fconnection.ExecuteSql(
        " UPDATE LRF_GERACAO_ANEXOS  SET DATA_GERACAO = NULL  WHERE ENT_CODIGO = " +
        std::to_string(FStartParams.entidade) + " AND EXE_ANO = " +
        std::to_string(FStartParams.ano) + " AND COALESCE(PROTOCOLO, '') = '' " + condition);
}

void TEncerramentoBalancaoDAO::encerraInvestimento(const Tmes& aMes) {
    if (FStartParams.Geracao != 0 || aMes.mes != 12)
        return;
    Fconnection.ExecuteSql(" EXECUTE PROCEDURE SP_NOTA_INICIAL_INVESTIMENTO(" +
                           std::to_string(FStartParams.entidade) + "," +
                           std::to_string(FStartParams.ano) + ",'S') ");
}

void TEncerramentoBalancaoDAO::getNameTable(std::uint8_t code, TTabelaDetalhe& detail) {
    auto dataSet = Fconnection.GetDataSet(
        " SELECT L.CODIGO, L.TABELA, COALESCE(L.DESC_LIVRO, '') DESC_LIVRO,"
        " COALESCE(L.DESC_LIVRO_2, '') DESC_LIVRO_2, COALESCE(L.DESC_MES, '') DESC_MES"
        " FROM TI_GERACAO_LIVROS L WHERE L.ENUM = " +
        std::to_string(static_cast<int>(code)));
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return;
    rows.First();
    detail.codigo = static_cast<int>(rows.ValueByName("CODIGO").AsInteger());
    detail.tabela = TAscii::Trim(rows.ValueByName("TABELA").AsString());
    detail.campo1 = TAscii::Trim(rows.ValueByName("DESC_LIVRO").AsString());
    detail.campo2 = TAscii::Trim(rows.ValueByName("DESC_LIVRO_2").AsString());
    detail.campoMes = TAscii::Trim(rows.ValueByName("DESC_MES").AsString());
}

bool TEncerramentoBalancaoDAO::ApagaLivro(std::uint8_t code) {
    using namespace EncerramentoLimpezaDetail;
    try {
        TTabelaDetalhe t;
        getNameTable(code, t);
        const std::string tabela = Identifier(t.tabela);
        const std::string campo1 = Identifier(t.campo1);
        const bool both = !t.campo2.empty() && code != 7 && code != 20;
        const std::string campo2 = both ? Identifier(t.campo2) : std::string();
        const std::string protocolo = campo1 == "NCLVR_LCTO_ANU" ? "PROTOCOLO_ANU" : "PROTOCOLO";
        const std::string months = MonthList(FStartParams.meses);
        const std::string status =
            " AND EXISTS (SELECT C.MES FROM CON_NCGERACAO_LIVROS C WHERE C.EXE_ANO = S.EXE_ANO"
            " AND C.ENT_CODIGO = S.ENT_CODIGO AND COALESCE(C.PROTOCOLO,'') = '' AND ";
        std::string sql = "UPDATE " + tabela + " S  SET S." + campo1 + " = null ";
        if (both)
            sql += ", " + campo2 + " = null ";
        sql += " WHERE S.EXE_ANO = " + std::to_string(FStartParams.ano) +
               " AND S.ENT_CODIGO = " + std::to_string(FStartParams.entidade);
        if (!t.campoMes.empty()) {
            const std::string campoMes = Identifier(t.campoMes);
            if (code == 3) {
                // The opening PCASP notes belong to the opening load (month 0).
                sql += status + "C.MES =  0 ) AND S.TIPO_PERIODO = 0 AND S." + campoMes +
                       " IN (98,0,1) and 0  IN (-1 " + months + ")";
            } else {
                sql += status + "C.MES = S." + campoMes + ") AND S." + campoMes + " IN (98" +
                       months + ")";
                if (code == 33)
                    sql += " AND S.TIPO_PERIODO = 1";
            }
        } else if (code == 5 || code == 6) {
            sql += status + "C.MES = 99 ) and 99  IN (-1 " + months + ")";
        }
        // A sent posting keeps both its links: the protocol test covers either link.
        sql += " and ((S." + campo1 + " is not null) ";
        if (both)
            sql += " or  (s." + campo2 + " is not null) ";
        sql += ") AND COALESCE(S." + protocolo + ",'')='' ";
        return Fconnection.ExecuteSql(sql) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool TEncerramentoBalancaoDAO::ApagaSegundoLivro(std::uint8_t code) {
    using namespace EncerramentoLimpezaDetail;
    if (code != 7 && code != 20)
        return true;
    try {
        TTabelaDetalhe t;
        getNameTable(code, t);
        const std::string tabela = Identifier(t.tabela);
        const std::string campo2 = Identifier(t.campo2);
        std::string sql = "UPDATE " + tabela + " S  SET S." + campo2 + " = null " +
                          " WHERE S.EXE_ANO = " + std::to_string(FStartParams.ano) +
                          (code == 7 ? " AND S.ENT_CODIGO2 = " : " AND S.ENT_CODIGO_TRANS = ") +
                          std::to_string(FStartParams.entidade);
        if (!t.campoMes.empty()) {
            const std::string campoMes = Identifier(t.campoMes);
            sql += " AND EXISTS (SELECT C.MES FROM CON_NCGERACAO_LIVROS C WHERE C.MES = S." +
                   campoMes + " AND C.EXE_ANO = S.EXE_ANO) AND S." + campoMes + " IN (98" +
                   MonthList(FStartParams.meses) + ")";
        }
        sql += " and S." + campo2 + " is not null AND COALESCE(protocolo2,'')=''  ";
        return Fconnection.ExecuteSql(sql) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

bool TEncerramentoBalancaoDAO::SetLivroNaoGerado(std::uint8_t code) {
    TTabelaDetalhe t;
    getNameTable(code, t);
    const std::string e = std::to_string(FStartParams.entidade);
    const std::string y = std::to_string(FStartParams.ano);
    const std::string months = "98" + EncerramentoLimpezaDetail::MonthList(FStartParams.meses);
    const std::string codigo = std::to_string(t.codigo);
    Fconnection.ExecuteSql(
        " update CON_NCLIVROS_DIARIO set CONTA_GERADA = 'N' where  ent_codigo = " + e +
        " and exe_ano = " + y + " and  mes IN (" + months + ") and id_tabela IN( " + codigo +
        ")  AND COALESCE(PROTOCOLO,'')= '' ");
    return Fconnection.ExecuteSql(
               " UPDATE CON_NCLIVROS_DIARIO  S SET S.NCLVR_LCTO2 = null  WHERE S.EXE_ANO = " + y +
               " AND S.ENT_CODIGO2 = " + e + " AND S.MES IN (" + months +
               ") AND S.NCLVR_LCTO2 IS NOT NULL AND S.ID_TABELA IN (" + codigo +
               ") AND EXISTS (SELECT C.MES FROM CON_NCGERACAO_LIVROS C"
               " WHERE C.ENT_CODIGO = S.ENT_CODIGO2 AND C.EXE_ANO = S.EXE_ANO AND C.MES = S.MES"
               " AND COALESCE(C.PROTOCOLO,'') = '')") > 0;
}

bool TEncerramentoBalancaoDAO::SetGenerators() {
    Fconnection.ExecuteSql("EXECUTE PROCEDURE SP_CRIA_GENERATIONS(" +
                           std::to_string(FStartParams.ano) + "," +
                           std::to_string(FStartParams.entidade) + ")");
    return true;
}

bool TEncerramentoBalancaoDAO::RemoveEncerramento() {
    const std::string e = std::to_string(FStartParams.entidade);
    const std::string y = std::to_string(FStartParams.ano);
    const auto row =
        Fconnection.GetValueFromSql(" select ENT_ABREV FROM CON_ENTIDADE  WHERE ENT_CODIGO = " + e);
    const auto found = row.find("ENT_ABREV");
    const std::string abrev =
        found == row.end() ? std::string() : TAscii::Trim(found->second.AsString());
    if (FStartParams.Geracao != 0)
        return true;
    const std::string scope = " WHERE L.EXE_ANO = " + y + " AND L.ENT_CODIGO = " + e;
    Fconnection.ExecuteSql(" DELETE FROM CON_NCLIVROS_DIARIO L " + scope +
                           " AND (L.MES = 98 OR l.id_tabela >=100) AND COALESCE(PROTOCOLO,'')='' ");
    Fconnection.ExecuteSql(
        " UPDATE CON_NCGERACAO_LIVROS L SET L.DATA_GERACAO=NULL,  L.ALTERACAO='S' " + scope +
        " AND L.MES in (98,12) AND COALESCE(PROTOCOLO,'')=''  ");
    bool result =
        Fconnection.ExecuteSql(
            " DELETE FROM CON_NCLIVROS_DIARIO_SALDO S  WHERE S.EXE_ANO = " + y +
            " AND S.ENT_CODIGO = " + e +
            " AND S.MES = 98 AND EXISTS (SELECT C.MES FROM CON_NCGERACAO_LIVROS C"
            " WHERE C.EXE_ANO = S.EXE_ANO AND C.ENT_CODIGO = S.ENT_CODIGO AND C.MES = S.MES"
            " AND COALESCE(C.PROTOCOLO,'') = '')") > 0;
    // The entity of the own pension regime closes also at June.
    if (abrev == "RPPS" && FStartParams.mesSelecionado == 6)
        result = Fconnection.ExecuteSql(" delete from CON_NCGERACAO_LIVROS L " + scope +
                                        " AND L.MES in (98) AND COALESCE(PROTOCOLO,'')=''  ") > 0;
    return result;
}

// ===== Consistency of the books =====

namespace EncerramentoConsistenciaDetail {

// The month names of the list of months to regenerate (99 is the budget, "Orçamento").
std::string MonthNameCase() {
    return " CASE  MES WHEN 0 THEN 'Carga Inicial' WHEN 99 THEN 'Orçamento'"
           " WHEN 1 THEN 'Janeiro' WHEN 2 THEN 'Fevereiro' WHEN 3 THEN 'Março' WHEN 4 THEN 'Abril'"
           " WHEN 5 THEN 'Maio' WHEN 6 THEN 'Junho' WHEN 7 THEN 'Julho' WHEN 8 THEN 'Agosto'"
           " WHEN 9 THEN 'Setembro' WHEN 10 THEN 'Outubro' WHEN 11 THEN 'Novembro'"
           " WHEN 12 THEN 'Dezembro' END MES_DESCRICAO";
}

void Append(int AMes, const std::string& ADescricao, TTypeGeracao ATipo, bool AEncerrar,
            Tmeses& AMeses) {
    Tmes m;
    m.mes = AMes;
    m.mes_descricao = ADescricao;
    m.tipoGeracao = ATipo;
    m.EncerrarCompetencia = AEncerrar;
    AMeses.push_back(m);
}

}  // namespace EncerramentoConsistenciaDetail

bool TEncerramentoBalancaoDAO::ValidaInconsistencia() {
    using namespace EncerramentoConsistenciaDetail;
    bool result = false;
    try {
        const std::string e = std::to_string(FStartParams.entidade);
        const std::string y = std::to_string(FStartParams.ano);
        Fconnection.ExecuteSql("EXECUTE PROCEDURE NCSP_INCONSISTENCIA_LIVROS(" + e + "," + y + ")");
        // The run's months as ",m1,m2,", closings left out: they are added by name below.
        std::string months;
        std::string closings;
        for (const Tmes& m : FStartParams.meses) {
            const std::string mes = std::to_string(m.mes);
            if (m.tipoGeracao != TTypeGeracao::tgEncerramento)
                months += mes + ",";
            if (m.tipoGeracao == TTypeGeracao::tgInicialEncerra)
                closings += " union all select " + mes +
                            " mes, 'Encerramento da Carga Inicial',0 from  rdb$database ";
            else if (m.tipoGeracao == TTypeGeracao::tgEncerramento && !m.EncerrarCompetencia)
                closings +=
                    " union all select " + mes + " mes, 'Encerramento' ,13 from  rdb$database ";
            else if (m.tipoGeracao == TTypeGeracao::tgEncerramento)
                closings += " union all select " + mes +
                            " mes, 'Encerramento dos Restos',14 from  rdb$database ";
        }
        const std::string sql =
            "SELECT DISTINCT  MES,MES_DESCRICAO,ORDEM  from ( SELECT DISTINCT  MES," +
            MonthNameCase() +
            ",CASE  MES when 99 then -2 when 0 then -1 else mes end ordem  from ( "
            " select distinct n.mes FROM CON_NCLIVROS_INCONSISTENCIAS N"
            " JOIN CON_NCGERACAO_LIVROS C ON (N.MES = C.MES AND N.ENT_CODIGO = C.ENT_CODIGO AND"
            " N.EXE_ANO = C.EXE_ANO) WHERE N.ENT_CODIGO = " +
            e + " AND n.CODIGO >= 0 AND COALESCE(C.PROTOCOLO,'')=''  AND N.EXE_ANO = " + y +
            " AND POSITION(','||N.MES||',' , ',-1," + months +
            "') = 0  AND N.MES <= " + std::to_string(FStartParams.mesSelecionado) +
            " UNION ALL select m.mes FROM CON_NCGERACAO_LIVROS M WHERE M.ENT_CODIGO = " + e +
            " AND M.EXE_ANO = " + y +
            " AND COALESCE(M.PROTOCOLO,'')='' AND POSITION(','||m.MES||',' , ',-1," + months +
            "') <> 0 ) " + closings + ") order by ordem ";
        auto dataSet = Fconnection.GetDataSet(sql);
        TClientDataSet& rows = dataSet->DataSet();
        result = !rows.IsEmpty();
        Tmeses meses;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const int mes = static_cast<int>(rows.ValueByName("MES").AsInteger());
            const std::string descricao =
                TAscii::Trim(rows.ValueByName("MES_DESCRICAO").AsString());
            if (descricao.empty())
                continue;  // a month without a name (a finding of the closing) is not regenerated
            if (mes == 99)
                Append(mes, descricao, TTypeGeracao::tgOrcamento, false, meses);
            else if (mes == 0 && descricao != "Encerramento da Carga Inicial")
                Append(mes, descricao, TTypeGeracao::tgInicial, false, meses);
            else if (mes == 0)
                Append(mes, descricao, TTypeGeracao::tgInicialEncerra, false, meses);
            else if (descricao != "Encerramento" && descricao != "Encerramento dos Restos")
                Append(mes, descricao, TTypeGeracao::tgMensal, false, meses);
            else if (descricao == "Encerramento dos Restos")
                Append(mes, descricao, TTypeGeracao::tgEncerramento, true, meses);
            else
                Append(mes, descricao, TTypeGeracao::tgEncerramento, false, meses);
        }
        FStartParams.meses = meses;
    } catch (const std::exception&) {
        // What was known so far stands; the run keeps its months.
    }
    return result;
}

bool TEncerramentoBalancaoDAO::VerificaInconsistenciaAposGeracao(int aMes) {
    if (FStartParams.Geracao != 0)
        return false;
    const std::string e = std::to_string(FStartParams.entidade);
    const std::string y = std::to_string(FStartParams.ano);
    const std::string m = std::to_string(aMes);
    Fconnection.GetDataSet(" select * from NCSP_INCONSISTENCIA_PCASP(" + y + "," + m + "," + e +
                           ",0)");
    auto findings = Fconnection.GetDataSet(
        " SELECT DISTINCT *  FROM CON_NCLIVROS_INCONSISTENCIAS  where codigo > 0 and exe_ano =" +
        y + " and case mes when 99 then 0 when 98 then 12 else mes end <= " + m +
        " and ent_codigo = " + e +
        " and coalesce(tipo_rel_pcasp,0) in (0,1,2,3)  ORDER BY TIPO, ERRO ,REFERENCIA ");
    return !findings->DataSet().IsEmpty();
}

bool TEncerramentoBalancaoDAO::checkInconsistencia() {
    Fconnection.ExecuteSql(
        TBookFindings::MonthFindingsInsert(FStartParams.ano, FStartParams.entidade, false));
    auto dataSet = Fconnection.GetDataSet(TBookFindings::FirstFindingSelect(
        FStartParams.ano, FStartParams.entidade, 0, FStartParams.mesSelecionado));
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return true;
    rows.First();
    return !TAscii::Trim(rows.ValueByName("DESCRICAO").AsString()).empty();
}
