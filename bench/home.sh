# The program folder of a benchmark's server, shared by the benchmark scripts (sourced; they run
# from the source folder). bench_home PREFIX makes WORK, a new folder /tmp/PREFIX.XXXXXX, and
# HOME_DIR in it, the server's folder, with its settings file (Vuvivova.ini: a free port PORT, new
# token keys and database key base, ShowLogs from SHOW_LOGS, 0 when unset), and sets
# ADMIN_PASSWORD, the password of the administrator "bench" that the first start creates
# (TORVANE_ADMIN_LOGIN, TORVANE_ADMIN_PASSWORD). bench_token prints a token of that administrator
# from the server on PORT.
bench_home() {
  WORK=$(mktemp -d "/tmp/$1.XXXXXX")
  chmod 755 "$WORK"
  HOME_DIR="$WORK/home"
  mkdir -p "$HOME_DIR"
  PORT=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
  cat >"$HOME_DIR/Vuvivova.ini" <<INI
[TORVANE_CONTABIL]
port=$PORT
AccessTokenKey=$(openssl rand -hex 32)
RefreshTokenKey=$(openssl rand -hex 32)
DatabaseKeyBase=$(openssl rand -hex 14)
ShowLogs=${SHOW_LOGS:-0}
INI
  ADMIN_PASSWORD="bench-$(openssl rand -hex 6)"
}

bench_token() {
  curl -s -u "bench:$(python3 tools/scramble.py "$ADMIN_PASSWORD")" \
    "http://127.0.0.1:$PORT/api/v1/torvane/auth" |
    python3 -c 'import json,sys; print(json.load(sys.stdin)["data"]["token"])'
}
