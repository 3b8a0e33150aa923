#include "server/WebSocketMessage.hpp"

#include <stdexcept>

void TWebSocketMessage::doWsMessage(const std::string& AMessage) {
    throw std::runtime_error("Ligação com o hub de mensagens ainda não disponível nesta versão.");
}
