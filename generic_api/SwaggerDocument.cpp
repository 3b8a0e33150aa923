#include "generic_api/SwaggerDocument.hpp"

#include <iterator>
#include <memory>
#include <optional>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "framework/ReturnDefault.hpp"

namespace SwaggerDocumentDetail {

// The examples of one table, made once per table by the code that makes the real answers.
struct TExamples {
    TJson List;         // envelope of a list with one empty record
    TJson ListData;     // its "data" member
    TJson Record;       // one empty record
    TJson ListFailure;  // envelopes of the failures and of the delete
    TJson SaveFailure;
    TJson Deleted;
    TJson DeleteFailure;
};

TJson OrEmpty(const std::optional<TJson>& AEnvelope) {
    return AEnvelope ? *AEnvelope : TJson::object();
}

TExamples MakeExamples(const TDocumentedTable& ATable) {
    TExamples examples;
    TModelListOf<TModelBase> list(ATable.ListMember);
    list.Items.push_back(ATable.Model->Create());
    TReturnError errors;
    errors.add(nullptr, "", "Especificação do erro");
    const std::string errorList = errors.error();

    examples.List = OrEmpty(TReturnDefault::getReturn(TRequestRef(), true, &list, ""));
    examples.ListData = examples.List.contains("data") ? examples.List["data"] : TJson::object();
    examples.Record = list.Items.front()->Marshal();
    examples.ListFailure =
        OrEmpty(TReturnDefault::getReturn(false, errorList, "Falha ao Atualizar o registro"));
    examples.SaveFailure =
        OrEmpty(TReturnDefault::getReturn(false, errorList, "Falha ao inserir o registro"));
    examples.Deleted =
        OrEmpty(TReturnDefault::getReturn(true, "Registro excluido com sucesso.", ""));
    examples.DeleteFailure =
        OrEmpty(TReturnDefault::getReturn(false, errorList, "Falha ao exluir o registro"));
    return examples;
}

// A Swagger 2.0 schema that carries an example value.
TJson ExampleSchema(const TJson& AExample) {
    return TJson{{"type", AExample.is_array() ? "array" : "object"}, {"example", AExample}};
}

TJson Response(const char* ADescription, const TJson& AExample) {
    return TJson{{"description", ADescription},
                 {"schema", ExampleSchema(AExample)},
                 {"examples", {{"application/json", AExample}}}};
}

TJson Responses(const TJson& ASuccess, const TJson& AFailure) {
    return TJson{{"200", Response("successful operation", ASuccess)},
                 {"400", Response("fail operation", AFailure)}};
}

TJson Parameter(const char* AIn, const std::string& AName, const std::string& ADescription) {
    return TJson{{"name", AName},
                 {"in", AIn},
                 {"description", ADescription},
                 {"required", false},
                 {"type", "string"}};
}

TJson Header(const std::string& AName, const std::string& ADescription,
             const std::string& ADefault) {
    TJson header = Parameter("header", AName, ADescription);
    header["default"] = ADefault;
    return header;
}

// One query parameter per field of the kind, named by its JSON name, in declaration order: the
// field list of the SQL builders, so the documented filters are the ones the lists accept.
void AddQueryFilter(TJson& AParameters, const TModelTable& AModel, TKindFileds AKind) {
    const std::shared_ptr<TModelBase> sample = AModel.Create();
    const std::string columns = TLibRtti::getFieldsToSQL(*sample, "", AKind, false).Fields;
    size_t start = 0;
    while (start < columns.size()) {
        size_t end = columns.find(", ", start);
        if (end == std::string::npos)
            end = columns.size();
        if (const TModelField* field = AModel.FindByColumn(columns.substr(start, end - start)))
            AParameters.push_back(Parameter("query", field->JsonName, ""));
        start = end + 2;
    }
}

TJson PropertyType(const TModelField& AField) {
    if (AField.Property) {
        switch (AField.Property->FieldSubType) {
            case fstInteger:
                return TJson{{"type", "integer"}};
            case fstDouble:
                return TJson{{"type", "number"}};
            case fstDate:
            case fstDateTime:
                return TJson{{"type", "string"}, {"format", "date-time"}};
            case fstTTime:
            case fstString:
                return TJson{{"type", "string"}};
        }
    }
    if (AField.IsDateTime())
        return TJson{{"type", "string"}, {"format", "date-time"}};
    switch (AField.Kind()) {
        case tkInteger:
        case tkInt64:
            return TJson{{"type", "integer"}};
        case tkFloat:
            return TJson{{"type", "number"}};
        case tkEnumeration:
            return TJson{{"type", "boolean"}};
        default:
            return TJson{{"type", "string"}};
    }
}

TJson Definition(const TModelTable& AModel) {
    TJson properties = TJson::object();
    TJson required = TJson::array();
    for (const TModelField& field : AModel.Fields) {
        TJson property = PropertyType(field);
        if (field.Property && !field.Property->FriendlyName.empty())
            property["description"] = field.Property->FriendlyName;
        properties[field.JsonName] = std::move(property);
        if (field.Property && field.Property->Required)
            required.push_back(field.JsonName);
    }
    TJson definition{{"type", "object"}, {"properties", std::move(properties)}};
    // A JSON schema's "required" may not be an empty list.
    if (!required.empty())
        definition["required"] = std::move(required);
    return definition;
}

// The last segment of the route: the table's name in lower case.
std::string Tag(const std::string& ARootURL) {
    const size_t slash = ARootURL.rfind('/');
    return slash == std::string::npos ? ARootURL : ARootURL.substr(slash + 1);
}

TJson ListOperation(const TDocumentedTable& ATable, const TJson& ATags,
                    const TExamples& AExamples) {
    TJson parameters = TJson::array();
    parameters.push_back(Header("KV-Paginate", "usa paginacao", "true"));
    parameters.push_back(Header("offset", "quantidade por pagina ", "50"));
    parameters.push_back(Header("page", "pagina atual", "1"));
    for (const TDocumentedHeader& header : ATable.ListHeaders)
        parameters.push_back(Header(header.Name, header.Description, header.Default));
    AddQueryFilter(parameters, *ATable.Model, kfSWagProp);
    parameters.push_back(Parameter(
        "query", "[r0]",
        "indica quais colunas serão retornada no response, \"Zero\" é o incremental por campo. "
        "ex: [r0]=field1&[r1]=field2"));
    parameters.push_back(
        Parameter("query", "orderBy",
                  "indica como será a ordenação da listagem. ex: orderBy=(field1,field2)"));
    return TJson{{"tags", ATags},
                 {"summary", "Listagem"},
                 {"description", TSwaggerDocument::DescriptionQueryList()},
                 {"parameters", std::move(parameters)},
                 {"responses", Responses(AExamples.List, AExamples.ListFailure)}};
}

TJson SaveOperation(const TJson& ATags, const TExamples& AExamples) {
    TJson body{{"name", "Single Records"},
               {"in", "body"},
               {"description",
                "Single Records: um registro, como no exemplo. multiplos Records: "
                "vários registros, gravados em uma transação: " +
                    AExamples.ListData.dump()},
               {"required", false},
               {"schema", ExampleSchema(AExamples.Record)}};
    return TJson{{"tags", ATags},
                 {"summary", "inserir ou alterar"},
                 {"description", "insere ou altera conforme o valor das chaves primarias"},
                 {"parameters", TJson::array({std::move(body)})},
                 {"responses", Responses(AExamples.ListData, AExamples.SaveFailure)}};
}

TJson DeleteOperation(const TDocumentedTable& ATable, const TJson& ATags,
                      const TExamples& AExamples) {
    TJson parameters = TJson::array();
    AddQueryFilter(parameters, *ATable.Model, kfPK);
    return TJson{{"tags", ATags},
                 {"summary", "Delete"},
                 {"description", "Deletando um item"},
                 {"parameters", std::move(parameters)},
                 {"responses", Responses(AExamples.Deleted, AExamples.DeleteFailure)}};
}

}  // namespace SwaggerDocumentDetail

namespace TSwaggerDocument {

std::string DescriptionQueryList() {
    static const char* const kLines[] = {
        "Listagem Geral",
        "Você pode utilizar a busca para filtrar por <br>intervalos, sequência ou ambos.<br><br>"
        "as buscas devem ser separadas por ';'  <br>(ponto-e-vírgula).<br><br>Para uma "
        "sequência, utilize '-' (hífen), <b>ex: 1-3.</b><br>Para itens fora de sequência, "
        "utilize o ponto-e-<br>vírgula, <b>ex: 1;5;9.</b><br>Para excluir apenas um item do "
        "filtro, utilize o '&#42;' (asterisco), <strong>ex: 1-9;&#42;8.</strong><br>",
        "",
        "todos que não são nulos. ex: field=IS_NOT_EMPTY('valor')",
        "contém o número. ex: field=NUMBER_CONTAINING('valor')",
        "contém o texto. ex: field=CONTAINING('valor')",
        "data menor ou igual ou nulo. ex: field=LESS_EQUALS_DATE_NULL('valor')",
        "data menor ou igual. ex: field=LESS_EQUALS_DATE('valor')",
        "data menor que. ex: field=LESS_DATE('valor')",
        "data maior ou nulo. ex: field=GREATER_DATE_NULL('valor')",
        "data maior que. ex: field=GREATER_DATE('valor')",
        "data nula. ex: field=DATE_NULL('valor')",
        "data igual. ex: field=DATE('valor')",
        "texto que inicia com. ex: field=STARTING_WITH('valor')",
        "texto que não inicia com. ex: field=NOT_STARTING_WITH('valor')",
        "texto ou número, menor ou igual. ex: field=LESS_EQUALS(valor)",
        "texto ou número, menor. ex: field=LESS(valor)",
        "texto ou número, maior. ou igual ex: field=GREATER_EQUALS(valor)",
        "texto ou número, maior. ex: field=GREATER(valor)",
        "número igual. ex: field=NUMBER_EQUALS('valor')",
        "texto diferente de. ex: field=NOT_EQUALS('valor')",
        "texto igual. ex: field=EQUALS('valor')",
        "número entre. ex: field=NUMBER_IN(valor1,valor2)",
    };
    std::string text;
    for (size_t line = 0; line < std::size(kLines); ++line) {
        if (line > 0)
            text += "\n\r";
        text += kLines[line];
    }
    return text;
}

TJson Build(const std::vector<TDocumentedTable>& ATables, const std::string& AInfoTitle,
            const std::string& AInfoVersion) {
    using namespace SwaggerDocumentDetail;
    TJson definitions = TJson::object();
    TJson paths = TJson::object();
    for (const TDocumentedTable& table : ATables) {
        if (table.Model == nullptr)
            continue;
        definitions[table.Model->ClassName] = Definition(*table.Model);
        const TExamples examples = MakeExamples(table);
        const TJson tags = TJson::array({Tag(table.RootURL)});
        paths["/" + table.RootURL + "/"] =
            TJson{{"get", ListOperation(table, tags, examples)},
                  {"post", SaveOperation(tags, examples)},
                  {"delete", DeleteOperation(table, tags, examples)}};
        for (const auto& [path, operations] : table.ExtraPaths.items()) paths[path] = operations;
    }
    return TJson{{"swagger", "2.0"},
                 {"info", {{"title", AInfoTitle}, {"version", AInfoVersion}}},
                 {"schemes", TJson::array({"http"})},
                 {"consumes", TJson::array({"application/json"})},
                 {"produces", TJson::array({"application/json"})},
                 {"paths", std::move(paths)},
                 {"definitions", std::move(definitions)}};
}

}  // namespace TSwaggerDocument
