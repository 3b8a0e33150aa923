#include "server/core/JobState.hpp"

#include <mutex>

#include "framework/Ascii.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RequestContent.hpp"

namespace JobState {

struct TState {
    std::mutex Lock;
    TAcoesList Arguments;
    std::string CurrentQueueRow;
};

TState& State() {
    static TState state;
    return state;
}

constexpr size_t kLastPosition = 50;

std::string BearerHeader(const std::string& AToken) {
    if (AToken.empty() || TAscii::Lower(AToken.substr(0, 7)) == "bearer ")
        return AToken;
    return "Bearer " + AToken;
}

}  // namespace JobState

namespace TJobState {

TAcoesList FromCommandLine(const std::string& AExecutable,
                           const std::vector<std::string>& AArguments) {
    TAcoesList list{AExecutable};
    for (size_t i = 0; i < AArguments.size() && list.size() <= JobState::kLastPosition; ++i) {
        const std::string word = TAscii::Trim(AArguments[i]);
        if (word.empty())
            continue;
        if (TAscii::Lower(word) == "-a" && list.size() > kSwitch) {
            ++i;  // the token that followed it
            continue;
        }
        list.push_back(word);
    }
    return list;
}

TAcoesList FromQueueContent(const std::string& AContent) {
    TAcoesList list;
    size_t start = 0;
    while (true) {
        const size_t bar = AContent.find('|', start);
        list.push_back(AContent.substr(start, bar == std::string::npos ? bar : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return list;
}

std::string ToQueueContent(const TAcoesList& AList) {
    std::string content;
    for (size_t i = 0; i < AList.size(); ++i) {
        if (i > 0)
            content += '|';
        content += AList[i];
    }
    return content;
}

void SetArguments(TAcoesList AList) {
    auto& state = JobState::State();
    std::lock_guard lock(state.Lock);
    state.Arguments = std::move(AList);
}

TAcoesList Arguments() {
    auto& state = JobState::State();
    std::lock_guard lock(state.Lock);
    return state.Arguments;
}

std::string Word(size_t APosition) {
    auto& state = JobState::State();
    std::lock_guard lock(state.Lock);
    return APosition < state.Arguments.size() ? TAscii::Trim(state.Arguments[APosition])
                                              : std::string();
}

void SetCurrentQueueRow(std::string AInternalId) {
    auto& state = JobState::State();
    std::lock_guard lock(state.Lock);
    state.CurrentQueueRow = std::move(AInternalId);
}

std::string CurrentQueueRow() {
    auto& state = JobState::State();
    std::lock_guard lock(state.Lock);
    return state.CurrentQueueRow;
}

TRequestContent ContextFromArguments(const std::string& AToken, bool AWithProtocolParam) {
    TRequestContent context;
    context.header["authorization"] = JobState::BearerHeader(AToken);
    context.header["sistema"] = std::to_string(Settings().SystemCode);
    context.header["entidade"] = Word(kEntity);
    context.header["competencia"] = Word(kCompetencia);
    context.header["exercicio"] = Word(kExercise);
    context.header["idusuario"] = Word(kUser);
    if (AWithProtocolParam)
        context.params["protocolID"] = Word(kProtocol);
    return context;
}

}  // namespace TJobState
