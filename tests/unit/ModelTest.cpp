#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "framework/Filters.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"
#include "support/Failures.hpp"

namespace model_tests {

// ---------------------------------------------------------------------------------------------
// Models of the tests: one of each shape the code base declares.

// A generic-layer model with a key typed by the client.
struct TSubfuncao : TModel<TSubfuncao> {
    int Fsub_codigo = kNullInt;
    std::string Fsub_descricao;
    std::string Fsub_data;  // a date kept as pt-BR text
    double Fsub_valor = 0;
    int Fsub_interno = kNullInt;  // read, never written

    static const TModelTable& ModelTable() {
        static const TModelTable table = MakeModelTable<TSubfuncao>(
            "TSubfuncao", TTableName{"TBO_SUBFUNCAO"}, std::nullopt,
            {Field(&TSubfuncao::Fsub_codigo, "sub_codigo", "subCodigo", fstInteger,
                   pfKey | pfRequired, "Código"),
             Field(&TSubfuncao::Fsub_descricao, "sub_descricao", "descricao", fstString,
                   pfRequired),
             Field(&TSubfuncao::Fsub_data, "sub_data", "data", fstDate),
             Field(&TSubfuncao::Fsub_valor, "sub_valor", "valor", fstDouble),
             Field(&TSubfuncao::Fsub_interno, "sub_interno", "interno", fstInteger,
                   pfNotPersisted)});
        return table;
    }
};

// A key the database numbers.
struct TGerado : TModel<TGerado> {
    int Fid = kNullInt;
    std::string Fnome = "padrão";

    static const TModelTable& ModelTable() {
        static const TModelTable table = MakeModelTable<TGerado>(
            "TGerado", TTableName{"T_GERADO"}, std::nullopt,
            {Field(&TGerado::Fid, "id", "id", fstInteger, pfKey | pfGenerated),
             Field(&TGerado::Fnome, "nome", "nome", fstString)});
        return table;
    }
};

// Upserts matching another column than its key.
struct TUnidade : TModel<TUnidade> {
    int Fid = kNullInt;
    int Fcod_ug = kNullInt;
    std::string Fnome;

    static const TModelTable& ModelTable() {
        static const TModelTable table = MakeModelTable<TUnidade>(
            "TUnidade", TTableName{"CON_UG"}, TTableMatching{"COD_UG"},
            {Field(&TUnidade::Fid, "id", "id", fstInteger, pfKey),
             Field(&TUnidade::Fcod_ug, "cod_ug", "codUg", fstInteger),
             Field(&TUnidade::Fnome, "nome", "nome", fstString)});
        return table;
    }
};

// Keeps the received body: saves write only what the body carried.
struct TCadastro : TModel<TCadastro> {
    int Fid = kNullInt;
    std::string Fnome = "antes";
    std::string Fcep = "antes";
    int Fnumero = 7;
    TDateTime Fdata_hora;

    static const TModelTable& ModelTable() {
        static const TModelTable table = MakeModelTable<TCadastro>(
            "TCadastro", TTableName{"CON_CADASTRO", true}, std::nullopt,
            {Field(&TCadastro::Fid, "id", "id", fstInteger, pfKey),
             Field(&TCadastro::Fnome, "nome", "nome", fstString, pfRequired),
             Field(&TCadastro::Fcep, "cep", "cep", fstString, pfRequired, "CEP"),
             Field(&TCadastro::Fnumero, "numero", "numero", fstInteger, pfRequired, "Número"),
             Field(&TCadastro::Fdata_hora, "data_hora", "dataHora", fstDateTime,
                   pfSuppressZero)});
        return table;
    }
};

// A hand-written model of the older layer: JSON names only.
struct TLinha : TModel<TLinha> {
    int Fcodigo = 0;
    int64_t Fgrande = 0;
    bool Fativo = false;
    double Fvalor = -1;
    TDateTime Fmomento;
    std::string Ftexto = "inicial";

    static const TModelTable& ModelTable() {
        static const TModelTable table = MakeModelTable<TLinha>(
            "TLinha", std::nullopt, std::nullopt,
            {JsonField(&TLinha::Fcodigo, "codigo", "codigo"),
             JsonField(&TLinha::Fgrande, "grande", "grande"),
             JsonField(&TLinha::Fativo, "ativo", "ativo"),
             JsonField(&TLinha::Fvalor, "valor", "valor"),
             JsonField(&TLinha::Fmomento, "momento", "momento"),
             JsonField(&TLinha::Ftexto, "texto", "texto")});
        return table;
    }
};

// Blanks collapsed: the builders' spacing is free, their words are not.
std::string Words(const std::string& AText) {
    std::string out;
    for (char c : AText) {
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

using test_failures::FailureOf;

// ---------------------------------------------------------------------------------------------
// SQL text

TEST(ModelSql, SaveStatements) {
    struct Case {
        const char* name;
        std::function<std::string()> build;
        const char* sql;
    };
    const Case cases[] = {
        {"generated key absent: plain insert, no matching",
         [] { return JsonToModel<TGerado>(TJson::parse(R"({"nome":"A"})"))->getDDLSave(); },
         "INSERT INTO T_GERADO ( nome ) VALUES ( 'A') RETURNING id, nome"},
        {"generated key null: plain insert",
         [] {
             return JsonToModel<TGerado>(TJson::parse(R"({"id":null,"nome":"A"})"))->getDDLSave();
         },
         "INSERT INTO T_GERADO ( nome ) VALUES ( 'A') RETURNING id, nome"},
        {"generated key present: upsert on the key",
         [] {
             return JsonToModel<TGerado>(TJson::parse(R"({"id":7,"nome":"B"})"))->getDDLSave();
         },
         "UPDATE OR INSERT INTO T_GERADO ( id, nome ) VALUES ( 7, 'B') MATCHING ( id ) "
         "RETURNING id, nome"},
        {"matching attribute overrides the key",
         [] {
             return JsonToModel<TUnidade>(TJson::parse(R"({"codUg":5,"nome":"C"})"))
                 ->getDDLSave();
         },
         "UPDATE OR INSERT INTO CON_UG ( id, cod_ug, nome ) VALUES ( -987654321, 5, 'C') "
         "MATCHING ( COD_UG ) RETURNING id, cod_ug, nome"},
        {"matching column without value: insert",
         [] { return JsonToModel<TUnidade>(TJson::parse(R"({"nome":"D"})"))->getDDLSave(); },
         "INSERT INTO CON_UG ( id, cod_ug, nome ) VALUES ( -987654321, -987654321, 'D') "
         "RETURNING id, cod_ug, nome"},
        {"matching given by the caller",
         [] {
             return JsonToModel<TUnidade>(TJson::parse(R"({"id":1,"nome":"E"})"))
                 ->getDDLSave("id, cod_ug");
         },
         "UPDATE OR INSERT INTO CON_UG ( id, cod_ug, nome ) VALUES ( 1, -987654321, 'E') "
         "MATCHING ( id, cod_ug ) RETURNING id, cod_ug, nome"},
        {"literals by sub-type; not persisted left out",
         [] {
             return JsonToModel<TSubfuncao>(
                        TJson::parse(R"({"subCodigo":3,"descricao":"O'Brien ção",
                                         "data":"31/01/2024","valor":1234.5,"interno":9})"))
                 ->getDDLSave();
         },
         "UPDATE OR INSERT INTO TBO_SUBFUNCAO ( sub_codigo, sub_descricao, sub_data, sub_valor "
         ") VALUES ( 3, 'O''Brien ção', '01/31/2024', 1234.50) MATCHING ( sub_codigo ) "
         "RETURNING sub_codigo, sub_descricao, sub_data, sub_valor"},
        {"empty texts and masked dates are null; a member the body left out is not written",
         [] {
             return JsonToModel<TSubfuncao>(
                        TJson::parse(R"({"subCodigo":3,"descricao":"","data":"__/__/____"})"))
                 ->getDDLSave();
         },
         "UPDATE OR INSERT INTO TBO_SUBFUNCAO ( sub_codigo, sub_descricao, sub_data ) VALUES ( "
         "3, null, null) MATCHING ( sub_codigo ) RETURNING sub_codigo, sub_descricao, sub_data, "
         "sub_valor"},
        {"a member set after binding is written",
         [] {
             auto model = JsonToModel<TSubfuncao>(TJson::parse(R"({"subCodigo":3})"));
             model->SetFieldValue("sub_valor", TFieldValue(2.5));
             return model->getDDLSave();
         },
         "UPDATE OR INSERT INTO TBO_SUBFUNCAO ( sub_codigo, sub_valor ) VALUES ( 3, 2.50) "
         "MATCHING ( sub_codigo ) RETURNING sub_codigo, sub_descricao, sub_data, sub_valor"},
        {"keep-body model writes only what the body carried",
         [] {
             return JsonToModel<TCadastro>(TJson::parse(R"({"id":3,"nome":"X"})"))->getDDLSave();
         },
         "UPDATE OR INSERT INTO CON_CADASTRO ( id, nome ) VALUES ( 3, 'X') MATCHING ( id ) "
         "RETURNING id, nome, cep, numero, data_hora"},
        {"date-time with its time; empty date-time is null",
         [] {
             auto model = JsonToModel<TCadastro>(
                 TJson::parse(R"({"id":4,"dataHora":"2024-02-29T13:45:10.000Z"})"));
             auto empty = JsonToModel<TCadastro>(TJson::parse(R"({"id":5,"dataHora":""})"));
             return model->getDDLSave() + " | " + empty->getDDLSave();
         },
         "UPDATE OR INSERT INTO CON_CADASTRO ( id, data_hora ) VALUES ( 4, '02/29/2024 "
         "13:45:10') MATCHING ( id ) RETURNING id, nome, cep, numero, data_hora | UPDATE OR "
         "INSERT INTO CON_CADASTRO ( id, data_hora ) VALUES ( 5, null) MATCHING ( id ) "
         "RETURNING id, nome, cep, numero, data_hora"},
    };
    for (const Case& c : cases) EXPECT_EQ(Words(c.build()), c.sql) << c.name;
}

TEST(ModelSql, SelectDeleteAndFieldLists) {
    TSubfuncao model;
    EXPECT_EQ(Words(model.getSelect()),
              "SELECT sub_codigo, sub_descricao, sub_data, sub_valor, sub_interno FROM "
              "TBO_SUBFUNCAO");

    // With the request's query the filters follow WHERE; without a term, no WHERE.
    TQueryDict query{{"subCodigo", "5"}, {"naoExiste", "1"}};
    model.SetQueryFilter(&query);
    const std::string filter = TLibFunctionsDatabase::getFilter(TSubfuncao::ModelTable(), &query,
                                                                true, 3);
    ASSERT_FALSE(filter.empty());
    EXPECT_EQ(model.getSelect({}, 3),
              TSubfuncao().getSelect({}, 3) + " WHERE " + filter);
    TQueryDict nothing{{"naoExiste", "1"}};
    model.SetQueryFilter(&nothing);
    EXPECT_EQ(model.getSelect({}, 3).find("WHERE"), std::string::npos);

    EXPECT_EQ(Words(model.getDDLDelete("sub_codigo = 5")),
              "DELETE FROM TBO_SUBFUNCAO WHERE sub_codigo = 5");
    for (const char* everyRow : {"", "   ", "1=1", " 1=1 ", "1=1 ORDER BY sub_codigo",
                                 "ORDER BY sub_codigo"})
        EXPECT_EQ(FailureOf([&] { (void)model.getDDLDelete(everyRow); }),
                  "Informe um registro para exclusão.")
            << "'" << everyRow << "'";

    struct Case {
        TKindFileds kind;
        const char* alias;
        bool persisted;
        const char* fields;
    };
    const Case cases[] = {
        {kfAll, "", false, "sub_codigo, sub_descricao, sub_data, sub_valor, sub_interno"},
        {kfAll, "", true, "sub_codigo, sub_descricao, sub_data, sub_valor"},
        {kfPK, "S", false, "S.sub_codigo"},
        {kfFK, "", false, ""},
        {kfSWagProp, "", false, "sub_codigo, sub_descricao, sub_data, sub_valor"},
        {kfRqueried, "", false, ""},
    };
    for (const Case& c : cases) {
        const TSQLData data = TLibRtti::getFieldsToSQL(model, c.alias, c.kind, c.persisted);
        EXPECT_EQ(data.Fields, c.fields) << c.kind << " " << c.alias;
        EXPECT_EQ(data.table, std::string("TBO_SUBFUNCAO ") + c.alias + " ");
        EXPECT_TRUE(data.values.empty());
    }
    EXPECT_EQ(TLibRtti::getFieldsToSQL(TUnidade(), "", kfPK, false).matching, "COD_UG");
}

TEST(ModelSql, BadValuesRaiseInsteadOfReachingTheStatement) {
    EXPECT_EQ(FailureOf([] {
                  (void)JsonToModel<TSubfuncao>(
                      TJson::parse(R"({"subCodigo":1,"data":"32/01/2024"})"))
                      ->getDDLSave();
              }),
              "Data inválida '32/01/2024'");
    EXPECT_EQ(FailureOf([] { (void)JsonToModel<TSubfuncao>(TJson::parse(R"({"subCodigo":"1;x"})")); }),
              "Valor inválido para o campo subCodigo: '1;x'");
    EXPECT_EQ(FailureOf([] { (void)TSubfuncao().GetFieldValue("nada"); }),
              "Cannot get RTTI for property [TSubfuncao.nada]");
}

// ---------------------------------------------------------------------------------------------
// Binder, JSON and row fill

TEST(ModelBinder, NullsMaskedDatesAndMissingMembers) {
    auto plain = JsonToModel<TGerado>(TJson::parse(R"({"id":null})"));
    EXPECT_EQ(plain->Fid, kNullInt);
    EXPECT_EQ(plain->Fnome, "padrão") << "a model that does not keep the body keeps its values";

    for (const char* empty : {"__/__/____", "  /  /    ", "-987654321"}) {
        auto model = JsonToModel<TSubfuncao>(TJson{{"subCodigo", 1}, {"data", empty}});
        EXPECT_EQ(model->Fsub_data, "") << empty;
    }

    auto kept = JsonToModel<TCadastro>(TJson::parse(R"({"nome":"Zé","numero":null})"));
    EXPECT_EQ(kept->Fid, kNullInt) << "missing integer of a keep-body model";
    EXPECT_EQ(kept->Fcep, "") << "missing text of a keep-body model";
    EXPECT_EQ(kept->Fnumero, kNullInt);
    EXPECT_EQ(kept->Fnome, "Zé");
    EXPECT_EQ(TJson::parse(kept->Json()), TJson::parse(R"({"nome":"Zé","numero":null})"));

    // Values convert to the members' types; names match ignoring letter case.
    auto line = JsonToModel<TLinha>(TJson::parse(
        R"({"CODIGO":"12","grande":9007199254740993,"ativo":true,"valor":"1.234,56",
            "momento":"2024-01-31T10:20:30.250Z","texto":15})"));
    EXPECT_EQ(line->Fcodigo, 12);
    EXPECT_EQ(line->Fgrande, 9007199254740993LL);
    EXPECT_TRUE(line->Fativo);
    EXPECT_DOUBLE_EQ(line->Fvalor, 1234.56);
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy hh:nn:ss.zzz", line->Fmomento), "31/01/2024 10:20:30.250");
    EXPECT_EQ(line->Ftexto, "15");

    EXPECT_EQ(JsonStringToModel<TLinha>("{não é json"), nullptr);
    EXPECT_NE(FailureOf([] { (void)JsonStringToModel<TLinha>("[1,2]"); }), "");
    for (const char* bad : {R"({"codigo":"abc"})", R"({"codigo":1.5})", R"({"codigo":[1]})",
                            R"({"codigo":99999999999})", R"({"momento":"ontem"})",
                            R"({"ativo":"talvez"})"})
        EXPECT_NE(FailureOf([&] { (void)JsonStringToModel<TLinha>(bad); }), "") << bad;
    // A day number beyond the years 1 to 9999 is no date (it once reached the formatter).
    for (auto [bad, shown] : {std::pair{R"({"momento":3777777777777777777777777777777777777})",
                                        "3,777777777777778e+36"},
                              std::pair{R"({"momento":2958466})", "2958466"},
                              std::pair{R"({"momento":-693594})", "-693594"}})
        EXPECT_EQ(FailureOf([&] { (void)JsonStringToModel<TLinha>(bad); }),
                  std::string("Valor inválido para o campo momento: '") + shown + "'")
            << bad;
    auto lastDay = JsonStringToModel<TLinha>(R"({"momento":2958465})");
    EXPECT_EQ(FormatDateTime("dd/mm/yyyy", lastDay->Fmomento), "31/12/9999");
    EXPECT_THROW((void)FormatDateTime("dd/mm/yyyy", TDateTime(1e300)), std::invalid_argument);
}

TEST(ModelBinder, JsonOfAModel) {
    TCadastro model;
    model.Fid = 3;
    model.Fnome = "João";
    model.Fnumero = kNullInt;
    EXPECT_EQ(model.Marshal().dump(),
              R"({"id":3,"nome":"João","cep":"antes","numero":null,"dataHora":""})");
    model.Fdata_hora = TDateTime::Encode(2024, 2, 29, 13, 45, 10, 5);
    EXPECT_EQ(TLibRtti::castObjectToJsonString(model, tcjJson),
              R"({"id":3,"nome":"Jo\u00e3o","cep":"antes","numero":null,)"
              R"("dataHora":"2024-02-29T13:45:10.005Z"})");
    // Without pfSuppressZero an empty date-time is the platform's zero date.
    EXPECT_EQ(TLinha().Marshal()["momento"], "1899-12-30T00:00:00.000Z");
    // A text holding the sentinel's digits is not touched.
    model.Fnome = "-987654321";
    EXPECT_EQ(model.Marshal()["nome"], "-987654321");
}

// A secret member is bound and saved, and never answered.
struct TComSenha : TModel<TComSenha> {
    int Fid = kNullInt;
    std::string Fsenha;
    static const TModelTable& ModelTable() {
        static const TModelTable table = MakeModelTable<TComSenha>(
            "TComSenha", TTableName{"T_SENHA"}, std::nullopt,
            {Field(&TComSenha::Fid, "id", "id", fstInteger, pfKey),
             Field(&TComSenha::Fsenha, "senha", "senha", fstString, pfSecret)});
        return table;
    }
};

TEST(ModelBinder, SecretMembersAreSavedButNeverAnswered) {
    auto model = JsonToModel<TComSenha>(TJson::parse(R"({"id":1,"senha":"x'y"})"));
    EXPECT_EQ(model->Fsenha, "x'y");
    EXPECT_EQ(model->Marshal().dump(), R"({"id":1})");
    EXPECT_EQ(Words(model->getDDLSave()),
              "UPDATE OR INSERT INTO T_SENHA ( id, senha ) VALUES ( 1, 'x''y') MATCHING ( id ) "
              "RETURNING id");
}

// A read selects no secret column, a request can neither filter nor order by one, and no
// message of the binder shows a secret value.
TEST(ModelBinder, SecretMembersAreNoColumnOfAReadNorAKeyOfARequest) {
    EXPECT_EQ(TLibRtti::getFieldsToSQL(TComSenha(), "", kfAll, false).Fields, "id");
    EXPECT_EQ(TLibRtti::getFieldsToSQL(TComSenha(), "S", kfSWagProp, false).Fields, "S.id");
    EXPECT_EQ(Words(TComSenha().getSelect({}, 3)), "SELECT id FROM T_SENHA");
    EXPECT_EQ(TComSenha::ModelTable().FindRequestField("SENHA"), nullptr);
    EXPECT_NE(TComSenha::ModelTable().FindRequestField("id"), nullptr);
    EXPECT_TRUE(TComSenha::ModelTable().IsSecretColumn("U.SENHA"));
    EXPECT_FALSE(TComSenha::ModelTable().IsSecretColumn("ID"));

    TComSenha filtered;
    const TQueryDict query = {{"senha", "STARTING_WITH('4d')"}, {"orderBy", "senha"}};
    filtered.SetQueryFilter(&query);
    EXPECT_EQ(Words(filtered.getSelect({}, 3)), "SELECT id FROM T_SENHA WHERE 1=1");

    EXPECT_EQ(FailureOf([] { (void)JsonToModel<TComSenha>(TJson::parse(R"({"senha":[7]})")); }),
              "Valor inválido para o campo senha.");
}

// A Boolean is no number: true must not bind as 1 (the code of record 1).
TEST(ModelBinder, BooleansBindOnlyToBooleansAndTexts) {
    struct TCase {
        const char* Body;
        std::string Failure;  // empty: binds
    };
    const TCase cases[] = {
        {R"({"codigo":true})",
         "Valor inválido para o campo codigo: true é um valor lógico, era esperado um número."},
        {R"({"grande":false})",
         "Valor inválido para o campo grande: false é um valor lógico, era esperado um número."},
        {R"({"valor":true})",
         "Valor inválido para o campo valor: true é um valor lógico, era esperado um número."},
        {R"({"momento":true})",
         "Valor inválido para o campo momento: true é um valor lógico, era esperada uma data."},
        {R"({"ativo":true,"texto":false})", ""},
        {R"({"codigo":"12","ativo":1})", ""},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FailureOf([&] { (void)JsonStringToModel<TLinha>(c.Body); }), c.Failure)
            << c.Body;
    auto line = JsonStringToModel<TLinha>(R"({"ativo":true,"texto":false,"codigo":"12"})");
    EXPECT_TRUE(line->Fativo);
    EXPECT_EQ(line->Ftexto, "false");
    EXPECT_EQ(line->Fcodigo, 12);
    EXPECT_EQ(FailureOf([] { (void)JsonToModel<TSubfuncao>(TJson::parse(R"({"subCodigo":true})")); }),
              "Valor inválido para o campo subCodigo: true é um valor lógico, era esperado um "
              "número.");
}

TEST(ModelBinder, RowFill) {
    TClientDataSet data;
    data.SetFieldDefs({{"CODIGO", TFieldType::ftInteger},
                       {"GRANDE", TFieldType::ftLargeint},
                       {"ATIVO", TFieldType::ftString},
                       {"VALOR", TFieldType::ftString},
                       {"MOMENTO", TFieldType::ftDate},
                       {"TEXTO", TFieldType::ftDate},
                       {"SOBRA", TFieldType::ftString}});
    const TDateTime day = TDateTime::Encode(2024, 1, 31);
    data.Append({nullptr, "12", "True", "1.234,56", day, day, "x"});
    data.Append({"7", nullptr, "0", "31/01/2024", nullptr, nullptr, nullptr});
    data.First();

    std::vector<std::shared_ptr<TLinha>> lines;
    FillRecordArray(data, lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->Fcodigo, kNullInt) << "NULL integer column";
    EXPECT_EQ(lines[0]->Fgrande, 12) << "text holding an integer";
    EXPECT_TRUE(lines[0]->Fativo);
    EXPECT_DOUBLE_EQ(lines[0]->Fvalor, 1234.56);
    EXPECT_EQ(lines[0]->Fmomento, day);
    EXPECT_EQ(lines[0]->Ftexto, "31/01/2024") << "a DATE column as text has no time";
    EXPECT_EQ(lines[1]->Fcodigo, 7);
    EXPECT_EQ(lines[1]->Fgrande, kNullSentinel);
    EXPECT_FALSE(lines[1]->Fativo);
    EXPECT_DOUBLE_EQ(lines[1]->Fvalor, day.Value) << "a pt-BR date read into an amount";
    EXPECT_EQ(lines[1]->Fmomento, TDateTime()) << "NULL date column";
    EXPECT_EQ(lines[1]->Ftexto, "");

    TClientDataSet bad;
    bad.SetFieldDefs({{"ATIVO", TFieldType::ftString}});
    bad.Append({"talvez"});
    TLinha line;
    EXPECT_NE(FailureOf([&] { TDAOFunctions::FillRecord(line, bad); }), "");
}

// ---------------------------------------------------------------------------------------------
// Validation and the error list

TEST(ModelValidation, RequiredFields) {
    // An update that sends only some members reports only those.
    auto update = JsonToModel<TCadastro>(TJson::parse(R"({"id":3,"nome":""})"));
    TReturnError errors = TLibRtti::ValidateRequired(*update);
    EXPECT_FALSE(errors.status);
    EXPECT_EQ(errors.error(), R"([{"path":"nome","message":"O campo nome está em branco."}])");

    // An insert reports every blank required member, by friendly name when there is one.
    auto insert = JsonToModel<TCadastro>(TJson::parse(R"({"cep":"  /  /    "})"));
    errors = TLibRtti::ValidateRequired(*insert);
    EXPECT_EQ(errors.errorCount(), 3);
    EXPECT_EQ(errors.Ferror[1], TJson::parse(R"({"path":"cep","message":"O campo CEP está em branco."})"));
    EXPECT_EQ(errors.Ferror[2]["message"], "O campo Número está em branco.");

    auto complete =
        JsonToModel<TCadastro>(TJson::parse(R"({"id":3,"nome":"a","cep":"1","numero":0})"));
    EXPECT_TRUE(TLibRtti::ValidateRequired(*complete).status);
}

TEST(ModelValidation, ErrorList) {
    TReturnError errors = TReturnError::New();
    EXPECT_EQ(errors.errorCount(), 0);
    EXPECT_EQ(errors.error(), "[]");
    EXPECT_TRUE(errors.status);

    TCadastro model;
    errors.add(&model, "cep", "O campo CEP está em branco.");
    errors.add(nullptr, "outro", R"({"status":false,"error":"falhou"})");
    EXPECT_EQ(errors.errorCount(), 2);
    EXPECT_TRUE(errors.status) << "add does not change the status";
    EXPECT_TRUE(errors.Ferror[1]["message"].is_object()) << "JSON messages stay JSON";
    EXPECT_EQ(errors.error(tcJson),
              R"([{"path":"cep","message":"O campo CEP est\u00e1 em branco."},)"
              R"({"path":"outro","message":{"status":false,"error":"falhou"}}])");
    errors.Clear();
    EXPECT_EQ(errors.error(), "[]");
}

// ---------------------------------------------------------------------------------------------
// Fields by name and the class registry

TEST(ModelRegistry, FieldsByNameAndClassesByName) {
    TSubfuncao model;
    model.SetField("SUB_CODIGO", TFieldValue(int64_t{42})).SetField("sub_descricao", "Saúde");
    EXPECT_EQ(model.Fsub_codigo, 42);
    EXPECT_EQ(TLibRtti::GetProperty(model, "sub_descricao").AsString(), "Saúde");
    EXPECT_EQ(model.GetFieldType("sub_valor"), tkFloat);
    EXPECT_EQ(model.GetFieldTypeFromAtribute("DESCRICAO"), tkUString);
    EXPECT_EQ(model.GetFieldTypeFromAtribute("nada"), tkUnknown);
    EXPECT_EQ(TLibRtti::GetFieldNameFromAttribute(TSubfuncao::ModelTable(), "subcodigo"),
              "sub_codigo");
    EXPECT_EQ(TLibRtti::GetAttributeFromFieldName(model, "Fsub_codigo"), "subCodigo");
    EXPECT_EQ(TLibRtti::GetAttributeFromFieldName(model, "fsub_codigo"), "");
    EXPECT_TRUE(TLibRtti::GetFieldIsDate(TSubfuncao::ModelTable(), "fsub_data"));
    EXPECT_FALSE(TLibRtti::GetFieldIsDate(TSubfuncao::ModelTable(), "Fsub_descricao"));

    EXPECT_EQ(FailureOf([] { (void)TLibRtti::CreateObject("TSubfuncao"); }),
              "Cannot find RTTI for TSubfuncao. Hint: Is the specified classtype linked in the "
              "module?");
    TLibRtti::RegisterClass(TSubfuncao::ModelTable());
    auto created = TLibRtti::CreateObject("TSubfuncao");
    ASSERT_NE(dynamic_cast<TSubfuncao*>(created.get()), nullptr);

    created->SetFieldValue("sub_codigo", TFieldValue(int64_t{5}));
    EXPECT_EQ(TLibRtti::ExecuteAwayMethod(*created, "getDDLSave", {"", ""}),
              TJson(created->getDDLSave()));
    EXPECT_TRUE(TLibRtti::ExecuteAwayMethod(*created, "Free", {}).is_null());
    EXPECT_TRUE(TLibRtti::ExecuteAwayMethod("TSubfuncao", "qualquer", {}).is_null());
    TLibRtti::RegisterClassMethod("TSubfuncao", "Tabela",
                                  [](const std::vector<TJson>&) { return TJson("TBO_SUBFUNCAO"); });
    EXPECT_EQ(TLibRtti::ExecuteAwayMethod("TSubfuncao", "tabela", {}), "TBO_SUBFUNCAO");
}

}  // namespace model_tests
