-- wrk script of the list benchmark: the generic list route with "KV-Paginate: true" and
-- "offset: 50". SHAPE (from the environment) picks the request:
--   keyed       ?subCodigo=N, N at random among the seeded rows (a page of one row)
--   page7       page 7 of the whole table
--   containing  a CONTAINING filter on the description, ordered by it
local shape = os.getenv("BENCH_SHAPE") or "keyed"
local token = os.getenv("BENCH_TOKEN") or ""
local rows = tonumber(os.getenv("BENCH_ROWS") or "100000")
local route = "/api/v2/torvane/contabil/tbo_subfuncao"

wrk.headers["Authorization"] = "Bearer " .. token
-- The request context every list needs: without the entity the server refuses the request.
wrk.headers["entidade"] = "1"
wrk.headers["exercicio"] = "2024"
wrk.headers["competencia"] = "1"
wrk.headers["KV-Paginate"] = "true"
wrk.headers["offset"] = "50"

function init(args)
  math.randomseed(os.time() + tonumber(tostring({}):sub(8), 16) % 100000)
end

function request()
  if shape == "keyed" then
    return wrk.format("GET", route .. "?subCodigo=" .. math.random(1, rows))
  elseif shape == "page7" then
    wrk.headers["page"] = "7"
    return wrk.format("GET", route)
  else
    return wrk.format("GET", route .. "?subDescricao=CONTAINING(%27ensino%27)&orderBy=subDescricao")
  end
end
