// The additional-credit decrees of an exercise (tag 93): in the synthetic form one line per
// decree with sub-totals per entity; in the analytic form, for each decree, its supplemented
// and its reduced lines, built into rows in memory before the report prints.
#include <string>

#include "framework/Ascii.hpp"
#include "reports/budget/BudgetPairs.hpp"

namespace {

// The decree kinds of each `inciso`; any other value takes every kind.
const char* IncisoKinds(int AInciso) {
    // The lists are fixed literals, so callers join them to the SQL without binding. A null result
    // tells them to leave the condition out: 2 gives "(3, 6, 8)", while 0 adds nothing.
    switch (AInciso) {
        case 1:
            return "(7, 9, 10)";
        case 2:
            return "(3, 6, 8)";
        case 3:
            return "(1, 5, 11)";
        case 4:
            return "(2, 4 )";
        default:
            return nullptr;
    }
}

// Gives "1,3" for the codes 1 and 3, the form TBudgetValues::Entities reads back, and an empty
// text for no codes.
std::string Joined(const std::vector<int>& ACodes) {
    std::string text;
    for (int code : ACodes) text += (text.empty() ? "" : ",") + std::to_string(code);
    return text;
}

}  // namespace

// Reads the list that getDatasetMaster wrote back into the filter, so it must run after that
// method to see the settled entities. A blank list falls back to the header entity, so the result
// is never empty.
std::vector<int> TRelDecretoDAO::Entities() const {
    const TFilterReport& f = FRequest.Filter();
    if (TAscii::Trim(f.strentidadesselecionadas).empty())
        return {FRequest.Entidade};
    return TBudgetValues::Entities(f.strentidadesselecionadas);
}

// Opens the decree list and, on the way, replaces the filter's entity list with the one that
// applies. The sub-totals and the line statements read that list through Entities, so this method
// comes first in a print.
std::shared_ptr<IDataSet> TRelDecretoDAO::getDatasetMaster() {
    TFilterReport& f = FRequest.Filter();
    // Runs even when the result is replaced below, so a malformed list in a consolidated report is
    // refused whatever the movement option says.
    std::vector<int> entities =
        TBudgetValues::ReportEntities(f.strentidadesselecionadas, f.consolidado, FRequest.Entidade);
    const std::string movimento = TAscii::Trim(f.DecretoMovSomenteEntidade);
    // Any value but "S", a blank included, takes every entity of CON_ENTIDADE and drops the
    // selection made in the filter.
    if (movimento != "S") {
        auto all =
            FRequest.Connection().GetDataSet("SELECT ENT_CODIGO FROM CON_ENTIDADE ORDER BY 1");
        entities.clear();
        TClientDataSet& rows = all->DataSet();
        for (rows.First(); !rows.Eof(); rows.Next())
            entities.push_back(static_cast<int>(rows.Value(0).AsInteger()));
    }
    // Settled here for the sub-totals and the lines, which run later.
    f.strentidadesselecionadas = Joined(entities);
    const bool separa = TAscii::Trim(f.separarfonterecursos) == "S";
    // The movement argument is 1 for "N" alone; "S" and a blank both give 0. The codes go in
    // zero-padded, so orgao1 "2" is bound as "02" and projat1 "15" as "0015", and a blank code
    // stops the print.
    TBudgetStatement s;
    s << " SELECT D.* FROM " +
             s.Call(
                 "CON_SEL_DECRETO",
                 {FRequest.Entidade, FRequest.Exercicio, f.decreto1, f.decreto2,
                  TBudgetValues::Date(f.data_inicial), TBudgetValues::Date(f.data_final), 10,
                  f.consolidado, 93, TBudgetValues::Delimited(entities), movimento != "N" ? 0 : 1,
                  f.separarfonterecursos, TBudgetValues::Code("orgao1", f.orgao1, 2),
                  TBudgetValues::Code("orgao2", f.orgao2, 2),
                  TBudgetValues::Code("unidade1", f.unidade1, 3),
                  TBudgetValues::Code("unidade2", f.unidade2, 3),
                  TBudgetValues::Code("projat1", f.projat1, 4),
                  TBudgetValues::Code("projat2", f.projat2, 4)}) +
             " D  where 1=1 ";
    // The source and its split narrow the list just when the report separates them, so fonte1 to
    // desdobramento2 may be blank otherwise. The split is bound here as a code of three digits,
    // "7" as "007".
    if (separa) {
        TBudgetValues::Integer("desdobramento1", f.desdobramento1);
        TBudgetValues::Integer("desdobramento2", f.desdobramento2);
        s << " and D.FONTE_RECURSOS between " + s.Bind(TBudgetValues::Code("fonte1", f.fonte1, 4)) +
                 " and " + s.Bind(TBudgetValues::Code("fonte2", f.fonte2, 4)) +
                 " AND  D.DESDOBRAMENTO between " +
                 s.Bind(TBudgetValues::Code("desdobramento1", f.desdobramento1, 3)) + " and " +
                 s.Bind(TBudgetValues::Code("desdobramento2", f.desdobramento2, 3));
    }
    // This filters on the procedure's DEC_TIPO2, while the sub-totals filter on the DEC_TIPO
    // column of the decree table.
    if (const char* kinds = IncisoKinds(f.inciso))
        s << std::string(" AND D.DEC_TIPO2 in ") + kinds;
    return s.Query(FRequest.Connection());
}

// Sums supplements, special credits and reductions per entity, and per source and split when
// separated. Two selects, one over the supplement lines and one over the reduction lines, fill
// different columns with zeros in the others, so the outer SUM can add them in one pass.
std::shared_ptr<IDataSet> TRelDecretoDAO::getDatasetMasterSubTotais() {
    const TFilterReport& f = FRequest.Filter();
    const bool separa = TAscii::Trim(f.separarfonterecursos) == "S";
    const std::vector<int> entities = Entities();
    // Markers are tied to their values by name, so the order in which the pieces of a long
    // concatenation are evaluated doesn't matter: each marker carries its own number wherever it
    // lands.
    TBudgetStatement s;
    // The conditions both halves take.
    const auto conditions = [&]() {
        // Each call binds a fresh set of markers, so the two halves share the same conditions but
        // no parameter. A condition added here reaches both.
        std::string text =
            " WHERE D.EXE_ANO = " + s.Bind(FRequest.Exercicio) + " AND A.DES_ORGAO BETWEEN " +
            s.Bind(TBudgetValues::Code("orgao1", f.orgao1, 2)) + " AND " +
            s.Bind(TBudgetValues::Code("orgao2", f.orgao2, 2)) + " AND A.DES_UNIDADE BETWEEN " +
            s.Bind(TBudgetValues::Code("unidade1", f.unidade1, 3)) + " AND " +
            s.Bind(TBudgetValues::Code("unidade2", f.unidade2, 3)) + " AND A.DES_PROJAT BETWEEN " +
            s.Bind(TBudgetValues::Code("projat1", f.projat1, 4)) + " AND " +
            s.Bind(TBudgetValues::Code("projat2", f.projat2, 4));
        if (separa)
            text +=
                " AND A.FONTE_IDUSO || A.FONTE_RECURSOS BETWEEN " +
                s.Bind(TBudgetValues::Code("fonte1", f.fonte1, 4)) + " AND " +
                s.Bind(TBudgetValues::Code("fonte2", f.fonte2, 4)) +
                " AND A.DESTREC_CODIGO BETWEEN " +
                s.Bind(std::to_string(TBudgetValues::Integer("desdobramento1", f.desdobramento1))) +
                " AND " +
                s.Bind(std::to_string(TBudgetValues::Integer("desdobramento2", f.desdobramento2)));
        // A decree counts when either of its two entity columns is in the list. List is called
        // twice, so entities 1 and 3 take four markers in each half. The grouping uses the entity
        // of the line, which may differ from both.
        text += " AND D.DEC_NDECRETO BETWEEN " + s.Bind(f.decreto1) + " AND " + s.Bind(f.decreto2) +
                " AND D.DEC_DATA BETWEEN " + s.Bind(TBudgetValues::Date(f.data_inicial)) + " AND " +
                s.Bind(TBudgetValues::Date(f.data_final)) + " AND (D.ENT_CODIGO IN (" +
                s.List(entities) + ") OR D.ENT_CODIGO2 IN (" + s.List(entities) + "))";
        if (const char* kinds = IncisoKinds(f.inciso))
            text += std::string(" AND D.DEC_TIPO IN ") + kinds;
        return text;
    };
    // Used in the select list, GROUP BY and ORDER BY alike, which have to agree; when empty, the
    // sources of an entity merge into one total.
    const std::string fonteColumns = separa ? ", FONTE_RECURSOS, DESTREC_CODIGO" : "";
    // A supplement line lands in one column only: with DEC_TIPO 7 and a value of 100 it gives
    // CRED_ESP 100 and SUPL 0, with DEC_TIPO 1 the reverse. The header entity alone gets the
    // movement text, and the descending order on that text puts it first.
    s << "SELECT ENT_CODIGO, ENT_ABREV, ENT_NOME" + fonteColumns +
             ", SUM(SUPL) SUPL, SUM(RED) RED, SUM(CRED_ESP) CRED_ESP,"
             " CAST(IIF(ENT_CODIGO = " +
             s.Bind(FRequest.Entidade) +
             ", ' (Movimentação dentro da Entidade)', '') AS VARCHAR(40)) MOVIMENTACAO_ENTIDADE"
             " FROM (SELECT E.ENT_CODIGO, E.ENT_ABREV, E.ENT_NOME,"
             " A.FONTE_IDUSO || A.FONTE_RECURSOS AS FONTE_RECURSOS, A.DESTREC_CODIGO,"
             " IIF(D.DEC_TIPO IN (5, 7, 6, 2), 0.0, COALESCE(S.SUP_VALOR, 0)) SUPL, 0.0 RED,"
             " IIF(D.DEC_TIPO IN (5, 7, 6, 2), COALESCE(S.SUP_VALOR, 0), 0.0) CRED_ESP"
             " FROM CON_DECRETOS D JOIN CON_DECRETO_SUP S ON (S.DEC_NDECRETO = D.DEC_NDECRETO AND"
             " S.EXE_ANO = D.EXE_ANO) JOIN TBO_DESPESA A ON (S.SUP_CODRED = A.DES_CODREDUZIDO AND"
             " A.EXE_ANO = S.EXE_ANO AND A.ENT_CODIGO = S.ENT_CODIGO)"
             " JOIN CON_ENTIDADE E ON (E.ENT_CODIGO = S.ENT_CODIGO)" +
             conditions() +
             // Every line counts: equal lines of one entity and source are two amounts.
             " UNION ALL SELECT E.ENT_CODIGO, E.ENT_ABREV, E.ENT_NOME,"
             " A.FONTE_IDUSO || A.FONTE_RECURSOS AS FONTE_RECURSOS, A.DESTREC_CODIGO, 0.0 SUPL,"
             " COALESCE(R.SUP_VALOR, 0) RED, 0.0 CRED_ESP"
             " FROM CON_DECRETOS D JOIN CON_DECRETO_RED R ON (R.DEC_NDECRETO = D.DEC_NDECRETO AND"
             " R.EXE_ANO = D.EXE_ANO) JOIN TBO_DESPESA A ON (R.SUP_CODRED = A.DES_CODREDUZIDO AND"
             " A.EXE_ANO = R.EXE_ANO AND A.ENT_CODIGO = R.ENT_CODIGO)"
             " JOIN CON_ENTIDADE E ON (E.ENT_CODIGO = R.ENT_CODIGO)" +
             conditions() + ") GROUP BY ENT_CODIGO, ENT_ABREV, ENT_NOME" + fonteColumns +
             " ORDER BY MOVIMENTACAO_ENTIDADE DESC, ENT_CODIGO" + fonteColumns;
    return s.Query(FRequest.Connection());
}

// Builds, without running it, the statement for one side of the master's current decree. The
// master's values are read and bound during the call, so the result stays tied to that decree even
// after the cursor moves.
TBudgetStatement TRelDecretoDAO::Lines(bool ASup, const IDataSetCursor& AMaster,
                                       TFiltroDespesa AFiltroDespesa) const {
    const TFilterReport& f = FRequest.Filter();
    const bool separa = TAscii::Trim(f.separarfonterecursos) == "S";
    // Differs from the master's movement argument: a consolidated report also sets it to 1,
    // whatever the option holds.
    const int flag = TAscii::Trim(f.DecretoMovSomenteEntidade) == "N" || f.consolidado == 1 ? 1 : 0;
    // Past the last row there is nothing to read, so every master field becomes a null parameter.
    const auto master = [&AMaster](const char* AField) -> TFieldValue {
        return AMaster.Eof() ? TFieldValue() : AMaster.ValueByName(AField);
    };
    // The decree's own fields are repeated on each line as bound parameters. Each has a CAST
    // because a bare parameter in a select list has no type for Firebird to infer. DEC_DATA is
    // turned into text for its VARCHAR cast, with a null kept as null.
    TBudgetStatement s;
    // The master's values are bound: a text such as an agreement's object may hold apostrophes.
    s << "SELECT D.DES_CODREDUZIDO, D.DES_ORGAO, D.DES_UNIDADE, D.DESCRICAO_UNIDADE, D.FUNCIONAL,"
         " D.NAT, D.FUN_DESCRICAO, D.NAT_DESCRICAO, D.VALOR, D.ENT_CODIGO, " +
             std::string(ASup ? "D.DEC_NDECRETO, D.ENT_ABREV" : "D.ENT_ABREV, D.DEC_NDECRETO") +
             ", D.FONTE_RECURSOS, D.DESDOBRAMENTO, D.DES_PROJAT, CAST(" +
             s.Bind(master("NDECRETO")) + " AS DM_INTEGER) NDECRETO, CAST(" +
             s.Bind(master("LEI")) + " AS DM_INTEGER) LEI, CAST(" + s.Bind(master("DEC_TIPO2")) +
             " AS DM_INTEGER) DEC_TIPO, CAST(" +
             s.Bind(master("DEC_DATA").IsNull() ? TFieldValue()
                                                : TFieldValue(master("DEC_DATA").AsString())) +
             " AS VARCHAR(30)) DEC_DATA, CAST(" + s.Bind(master("DADOS_CONVENIO")) +
             " AS VARCHAR(2100)) DADOS_CONVENIO FROM " +
             s.Call(ASup ? "CON_SEL_DECRETO_LEI_SUP" : "CON_SEL_DECRETO_LEI_RED",
                    {FRequest.Entidade, FRequest.Exercicio, master("NDECRETO"), master("DEC_TIPO2"),
                     master("LEI"), 3, "", "", flag, TBudgetValues::Delimited(Entities()),
                     f.separarfonterecursos}) +
             " d WHERE d.DES_ORGAO BETWEEN " + s.Bind(TBudgetValues::Code("orgao1", f.orgao1, 2)) +
             " AND " + s.Bind(TBudgetValues::Code("orgao2", f.orgao2, 2)) +
             " AND d.DES_UNIDADE BETWEEN " +
             s.Bind(TBudgetValues::Code("unidade1", f.unidade1, 3)) + " AND " +
             s.Bind(TBudgetValues::Code("unidade2", f.unidade2, 3)) + " AND d.DES_PROJAT BETWEEN " +
             s.Bind(TBudgetValues::Code("projat1", f.projat1, 4)) + " AND " +
             s.Bind(TBudgetValues::Code("projat2", f.projat2, 4));
    // Limits the lines to the source and split of the master's row, so that a row shows just the
    // lines of its own source.
    if (separa)
        s << " AND d.FONTE_RECURSOS = " + s.Bind(master("FONTE_RECURSOS")) +
                 " AND d.DESDOBRAMENTO = " + s.Bind(master("DESDOBRAMENTO"));
    switch (AFiltroDespesa) {
        case TFiltroDespesa::Fonte:
            s << " and  FONTE_RECURSOS between " +
                     s.Bind(TBudgetValues::Code("fonte1", f.fonte1, 4)) + " and " +
                     s.Bind(TBudgetValues::Code("fonte2", f.fonte2, 4));
            break;
        case TFiltroDespesa::Pessoal:
            s << " and NAT LIKE '3.1.90.%'";
            break;
        case TFiltroDespesa::NaoPessoal:
            s << " and not(NAT LIKE '3.1.90.%')";
            break;
        case TFiltroDespesa::Nenhum:
            break;
    }
    return s;
}

// The supplemented side. doPrint runs the statement at once to fill the rows, and its detail
// handler applies it to a dataset while the report prints.
TBudgetStatement TRelDecretoDAO::CDS_Dec_SupAfterScrol(const IDataSetCursor& AMaster,
                                                       TFiltroDespesa AFiltroDespesa) const {
    return Lines(true, AMaster, AFiltroDespesa);
}

TBudgetStatement TRelDecretoDAO::CDS_Dec_RedAfterScrol(const IDataSetCursor& AMaster,
                                                       TFiltroDespesa AFiltroDespesa) const {
    return Lines(false, AMaster, AFiltroDespesa);
}

namespace {

// The paired fields end in _SUP or _RED because AppendLines composes their names from a base and a
// side; renaming one here means changing it there too.
std::shared_ptr<TClientDataSet> AnalyticRows() {
    auto rows = std::make_shared<TClientDataSet>();
    const auto text = [](const char* AName) { return TFieldDef{AName, TFieldType::ftString, 200}; };
    const auto integer = [](const char* AName) { return TFieldDef{AName, TFieldType::ftInteger}; };
    rows->SetFieldDefs({integer("NDECRETO"),
                        TFieldDef{"DEC_DATA", TFieldType::ftDateTime},
                        integer("LEI"),
                        text("DEC_TIPO"),
                        TFieldDef{"VALOR_SUP", TFieldType::ftFloat},
                        TFieldDef{"VALOR_RED", TFieldType::ftFloat},
                        text("DOTACAO_SUP"),
                        text("DOTACAO_RED"),
                        integer("TIPO_DESPESA"),
                        integer("CODRED_SUP"),
                        integer("CODRED_RED"),
                        text("DADOS_CONVENIO"),
                        integer("ENT_CODIGO_SUP"),
                        text("ENT_ABREV_SUP"),
                        integer("ENT_CODIGO_RED"),
                        text("ENT_ABREV_RED"),
                        text("FONTE_RED"),
                        text("FONTE_SUP"),
                        text("DESDOBRAMENTO_SUP"),
                        text("DESDOBRAMENTO_RED")});
    return rows;
}

// Null and all-blank values both come out empty, which is what lets Dotacao test its parts with
// empty().
std::string Blank(const TFieldValue& AValue) {
    return AValue.IsNull() ? std::string() : TAscii::Trim(AValue.AsString());
}

// The appropriation's text of a line: organ, unit, functional classification and nature, with
// the separators each side has.
std::string Dotacao(const IDataSetCursor& ALine, bool ASup) {
    const std::string orgao = Blank(ALine.ValueByName("DES_ORGAO"));
    const std::string unidade = Blank(ALine.ValueByName("DES_UNIDADE"));
    const std::string funcional = Blank(ALine.ValueByName("FUNCIONAL"));
    const std::string nat = Blank(ALine.ValueByName("NAT"));
    // With all four parts present both sides read the same. They differ when a middle part is
    // missing: for organ 02, unit 001, no functional classification and nature 3.1.90, this side
    // gives "02.001..3.1.90" and the reduced side "02.001.3.1.90".
    if (ASup)
        return orgao + (orgao.empty() ? "" : ".") + unidade + (unidade.empty() ? "" : ".") +
               funcional + (nat.empty() ? "" : ".") + nat;
    return orgao + (unidade.empty() ? "" : ".") + unidade + (funcional.empty() ? "" : ".") +
           funcional + (nat.empty() ? "" : ".") + nat;
}

// Appends the lines of the two details, a row per line, the supplemented and the reduced one
// by one in turn; no row carries both sides.
void AppendLines(TClientDataSet& ARows, const IDataSetCursor& ADecree, TClientDataSet& ASup,
                 TClientDataSet& ARed, int ATipoDotacao) {
    // Reads whatever row the decree cursor is on, so the cursor must not move while its lines are
    // appended.
    const auto decree = [&](const char* AField) { return ADecree.ValueByName(AField); };
    const auto append = [&](TClientDataSet& ALine, bool ASide) {
        // Picks the set of columns to fill; the fields of the opposite side are left unset in the
        // row.
        const std::string side = ASide ? "_SUP" : "_RED";
        ARows.Append();
        ARows.SetValueByName("NDECRETO", decree("NDECRETO"));
        ARows.SetValueByName("DEC_DATA", decree("DEC_DATA"));
        ARows.SetValueByName("LEI", decree("LEI"));
        // The type goes into a text field, so it is converted, and a null is passed on as null
        // instead of as text.
        ARows.SetValueByName("DEC_TIPO", decree("DEC_TIPO2").IsNull()
                                             ? TFieldValue()
                                             : TFieldValue(decree("DEC_TIPO2").AsString()));
        ARows.SetValueByName("DADOS_CONVENIO", decree("DADOS_CONVENIO"));
        ARows.SetValueByName("TIPO_DESPESA", ATipoDotacao);
        ARows.SetValueByName("CODRED" + side, ALine.ValueByName("DES_CODREDUZIDO"));
        ARows.SetValueByName("VALOR" + side, ALine.ValueByName("VALOR").AsFloat());
        ARows.SetValueByName("DOTACAO" + side, Dotacao(ALine, ASide));
        ARows.SetValueByName("ENT_CODIGO" + side, ALine.ValueByName("ENT_CODIGO"));
        ARows.SetValueByName("ENT_ABREV" + side, ALine.ValueByName("ENT_ABREV"));
        ARows.SetValueByName("FONTE" + side, ALine.ValueByName("FONTE_RECURSOS"));
        ARows.SetValueByName("DESDOBRAMENTO" + side, ALine.ValueByName("DESDOBRAMENTO"));
        // Advancing here is what ends the loop below, so each call consumes exactly one line.
        ALine.Next();
    };
    ASup.First();
    ARed.First();
    // Runs until both sides are used up. Three supplemented lines and one reduced line give four
    // rows in the order supplemented, reduced, supplemented, supplemented.
    while (!ASup.Eof() || !ARed.Eof()) {
        if (!ASup.Eof())
            append(ASup, true);
        if (!ARed.Eof())
            append(ARed, false);
    }
}

}  // namespace

// Opens the decrees and sub-totals, fills the in-memory rows when sintetico is 1, and answers the
// five datasets and two variables. The line details are not run here: their statements are set
// later, as the report moves through the decrees.
TBudgetPrint TReportRelDecretoController::doPrint(const TBudgetRequest& ARequest) {
    const TFilterReport& f = ARequest.Filter();
    auto analytic = AnalyticRows();
    TRelDecretoDAO dao(ARequest);
    // Must come before the sub-totals, which take their entities from the list this call writes
    // into the filter.
    auto decrees = dao.getDatasetMaster();
    auto subtotais = dao.getDatasetMasterSubTotais();
    const bool movEntidade = TAscii::Trim(f.DecretoMovSomenteEntidade) == "S";
    // A value of 1 fills the rows and selects Decretos_Analitico.fr3; any other value leaves them
    // empty and selects Decretos.fr3.
    const bool sintetico = f.sintetico == 1;
    const bool separa = TAscii::Trim(f.separarfonterecursos) == "S";

    TBudgetPrint print;
    if (sintetico) {
        // The decree's personnel lines first and its other lines after them, all marked 3,
        // with the option; otherwise every line, marked 0.
        const bool pessoal = TAscii::Trim(f.SepararPessoalRelDecreto) == "S";
        TClientDataSet& master = decrees->DataSet();
        for (master.First(); !master.Eof(); master.Next()) {
            // Without a decree number there are no lines to look up.
            if (master.ValueByName("NDECRETO").IsNull())
                continue;
            // The order of the passes is the order of the rows, as AppendLines adds at the end.
            const auto passes = pessoal ? std::vector<TFiltroDespesa>{TFiltroDespesa::Pessoal,
                                                                      TFiltroDespesa::NaoPessoal}
                                        : std::vector<TFiltroDespesa>{TFiltroDespesa::Nenhum};
            for (TFiltroDespesa pass : passes) {
                // Each pass opens two queries, so a decree costs two, or four when personnel is
                // separated.
                auto sup = dao.CDS_Dec_SupAfterScrol(master, pass).Query(ARequest.Connection());
                auto red = dao.CDS_Dec_RedAfterScrol(master, pass).Query(ARequest.Connection());
                AppendLines(*analytic, master, sup->DataSet(), red->DataSet(), pessoal ? 3 : 0);
            }
        }
        // The loop left the master past its end, and the report is given this same dataset, so
        // both are put back on their first row.
        master.First();
        analytic->First();
        print.Template = "Decretos_Analitico.fr3";
    } else {
        print.Template = "Decretos.fr3";
    }
    // While the report prints, each decree's lines with the source condition.
    const TBudgetRequest request = ARequest;
    // Makes the handler of one side; true selects the supplemented lines and false the reduced
    // ones.
    const auto lines = [request, sintetico, separa](bool ASup) {
        return [request, sintetico, separa, ASup](IDataSet& ADetail,
                                                  const IDataSetCursor& AMaster) {
            TRelDecretoDAO rows(request);
            // The detail still needs a valid statement when there is nothing to show, so it gets
            // one that returns no row. ApplyTo also clears the parameters left from the previous
            // decree.
            if (!sintetico || AMaster.Eof() || AMaster.ValueByName("NDECRETO").IsNull()) {
                TBudgetStatement("SELECT 1 AS NADA FROM RDB$DATABASE WHERE 1 = 0").ApplyTo(ADetail);
                return;
            }
            // When sources are separated, the filter's source range is added to the match on the
            // master's own source. Personnel lines are not split here, unlike in the rows built
            // above.
            const TFiltroDespesa filtro = separa ? TFiltroDespesa::Fonte : TFiltroDespesa::Nenhum;
            (ASup ? rows.CDS_Dec_SupAfterScrol(AMaster, filtro)
                  : rows.CDS_Dec_RedAfterScrol(AMaster, filtro))
                .ApplyTo(ADetail);
        };
    };
    // Print registers the datasets in this order, so the master comes before its details. The name
    // "CDS_Decreto" given to the details must match the first entry exactly.
    print.Query("CDS_Decreto", decrees)
        .Query("cdsRel_SubTotais_Decretos", subtotais)
        .Rows("cdsRelDecretoAnalitico", analytic)
        .Detail("CDS_Dec_Red", TBudgetReportPair::EmptyDetail(ARequest.Connection()), "CDS_Decreto",
                lines(false))
        .Detail("CDS_Dec_Sup", TBudgetReportPair::EmptyDetail(ARequest.Connection()), "CDS_Decreto",
                lines(true));
    // SEPARAR_FONTE carries the filter's text untrimmed, while DECR_MOV_ENTIDADE is a boolean,
    // true for "S" alone.
    print.Variable("SEPARAR_FONTE", f.separarfonterecursos)
        .Variable("DECR_MOV_ENTIDADE", TFieldValue(movEntidade));
    return print;
}
