#pragma once
#include <functional>

class THorseRequest;
class THorseResponse;

// The route callback that the resources posting accounting entries put in front of their
// writing routes (POST, PUT and DELETE, never GET), through THorse::AddCallback or
// TRegisterResource::WithCallback. It runs the route's handler once and returns: it reads,
// checks and writes nothing, and whatever the handler raises passes through it unchanged.
void SiaficDateCallback(THorseRequest& Req, THorseResponse& Res, const std::function<void()>& Next);
