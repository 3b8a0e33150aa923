// Every list the server answers names its rows' member as a field without a JSON name is named:
// the first letter in lower case ("conEmpenhos", "conLiquidacaoAnulacaos"). Walked from the
// route table over a year an accountant entered through the API, so a new list is walked
// without being named here.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "RouteTable.hpp"
#include "ScenarioYear.hpp"

namespace list_members_tests {

using TJson = nlohmann::ordered_json;

// The array members of an answer's data, at any depth of its objects, with their path.
void ArrayMembers(const TJson& AValue, const std::string& APath,
                  std::vector<std::string>& AFound) {
    if (!AValue.is_object())
        return;
    for (const auto& [name, value] : AValue.items()) {
        if (value.is_array()) {
            AFound.push_back(APath + name);
            if (!value.empty())
                ArrayMembers(value.front(), APath + name + "[0].", AFound);
        } else if (value.is_object()) {
            ArrayMembers(value, APath + name + ".", AFound);
        }
    }
}

// Answers that are not lists of rows and keep the member their callers read: the next code of
// an authorising law is answered as "NovoRegistro".
const std::set<std::string> kNotLists = {"NovoRegistro"};

class ListMembersTest : public scenario_year::TScenarioYearSuite {};

TEST_F(ListMembersTest, EveryListNamesItsMemberWithALowerCaseFirstLetter) {
    auto client = Session->Client();
    client.set_read_timeout(60, 0);
    size_t lists = 0;
    std::set<std::string> walked;
    for (const route_table::TRoute& route : route_table::Routes()) {
        if (route.Method != "GET" || route.Path.find("/:") != std::string::npos ||
            route.Path.empty() || route.Path.back() != '/')
            continue;
        const std::string path = route_table::Concrete(route.Path, "") + "/";
        if (!walked.insert(path).second)
            continue;
        const httplib::Result res = client.Get(path);
        ASSERT_TRUE(res) << path << " não respondeu";
        const TJson answer = TJson::parse(res->body, nullptr, false);
        if (!answer.is_object() || !answer.contains("data"))
            continue;
        std::vector<std::string> members;
        ArrayMembers(answer["data"], "", members);
        if (!members.empty())
            ++lists;
        for (const std::string& member : members) {
            const std::string last = member.substr(member.rfind('.') + 1);
            if (kNotLists.count(last))
                continue;
            EXPECT_TRUE(!std::isupper(static_cast<unsigned char>(last.front())))
                << path << ": " << member;
        }
    }
    // The walk reached the lists of the year's documents, not only empty answers.
    EXPECT_GE(lists, 40u);
}

}  // namespace list_members_tests
