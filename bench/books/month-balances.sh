#!/usr/bin/env bash
# The engine's share of a month's book generation, at the balance procedures: a scratch
# database (embedded engine) made of the journal, its line tables and the run's procedures of
# this checkout (or of the git revision given as --rev), in which one EXECUTE BLOCK does, per
# entry, what the run asks of the database: the entry, the balance call of its posting code,
# the removal of its old lines and six new lines (two in each book); then the month's two
# balance updates. January first, then December, N entries each, so the second month meets a
# year that already holds the first.
#
#   bench/books/month-balances.sh [--rev REV] N [N...]      (e.g. 1000 3000)
#
# It prints the seconds of each month. The whole run through the server (the API, the job
# child) is bench/books/BookMonthBench.cpp.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
rev=""
if [ "${1:-}" = "--rev" ]; then rev=$2; shift 2; fi
work=$(mktemp -d /tmp/torvane-month-balances.XXXXXX)
export FIREBIRD_LOCK=$work/lock
# A schema file as the build embeds it: the books' column lists written in by the revision's own
# tools/gen-book-rows.py (a revision without it names none).
if [ -z "$rev" ]; then
  cp "$here/tools/gen-book-rows.py" "$work/gen-book-rows.py"
elif git -C "$here" cat-file -e "$rev:tools/gen-book-rows.py" 2>/dev/null; then
  git -C "$here" show "$rev:tools/gen-book-rows.py" >"$work/gen-book-rows.py"
fi
schema() {
  if [ -n "$rev" ]; then git -C "$here" show "$rev:schema/$1"; else cat "$here/schema/$1"; fi |
    if [ -f "$work/gen-book-rows.py" ]; then python3 "$work/gen-book-rows.py" - -; else cat; fi
}

for n in "$@"; do
  db=$work/books-$n.fdb
  {
    echo "CREATE DATABASE '$db' USER 'SYSDBA' PAGE_SIZE 16384 DEFAULT CHARACTER SET ISO8859_1;"
    echo "CREATE ROLE SUBADMIN;"
    echo "CREATE TABLE CON_NCGERACAO_LIVROS (EXE_ANO INTEGER, ENT_CODIGO INTEGER, MES INTEGER,"
    echo "  PROTOCOLO VARCHAR(50), DATA_GERACAO DATE, ALTERACAO VARCHAR(1));"
    schema 09_books_calls.sql; schema 09_books_journal.sql; schema 09_books_run.sql
  } | isql-fb -q > "$work/setup.txt" 2>&1 || { cat "$work/setup.txt"; exit 1; }
  for month in 1 12; do
    start=$(date +%s.%N)
    isql-fb -q <<SQL
CONNECT '$db' USER 'SYSDBA';
SET TERM ^ ;
EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE ID INTEGER; DECLARE BASE INTEGER;
BEGIN
  SELECT COALESCE(MAX(ID_NCLIVRO), 0) FROM CON_NCLIVROS_DIARIO INTO :BASE;
  WHILE (I < $n) DO BEGIN
    I = I + 1; ID = BASE + I;
    INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES, CONTA_GERADA, ID_TABELA)
      VALUES (:ID, 2024, 1, $month, 'N', 33);
    EXECUTE PROCEDURE NCSP_ATUALIZA_CONTAS_LIVROS(2024, 1, $month, 'L', NULL, 1, 33, 'Lancamento');
    DELETE FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC L WHERE L.EXE_ANO = 2024 AND L.ENT_CODIGO = 1 AND L.ID_NCLIVRO = :ID;
    DELETE FROM CON_NCLIVROS_DIARIO_CTAS_SALDOO L WHERE L.EXE_ANO = 2024 AND L.ENT_CODIGO = 1 AND L.ID_NCLIVRO = :ID;
    DELETE FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L WHERE L.EXE_ANO = 2024 AND L.ENT_CODIGO = 1 AND L.ID_NCLIVRO = :ID;
    INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOP (ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO, EXE_ANO, MES, ECTCE_CODIGO, DEBITO, CREDITO)
      VALUES (1, :ID, 1, 2024, $month, '33111990000', 10.25, NULL);
    INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOP (ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO, EXE_ANO, MES, ECTCE_CODIGO, DEBITO, CREDITO)
      VALUES (2, :ID, 1, 2024, $month, '2131100000' || MOD(:I, 7), NULL, 10.25);
    INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOC (ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO, EXE_ANO, MES, ECTCE_CODIGO, DEBITO, CREDITO)
      VALUES (3, :ID, 1, 2024, $month, '72111010000', 10.25, NULL);
    INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOC (ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO, EXE_ANO, MES, ECTCE_CODIGO, DEBITO, CREDITO)
      VALUES (4, :ID, 1, 2024, $month, '82111010000', NULL, 10.25);
    INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOO (ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO, EXE_ANO, MES, ECTCE_CODIGO, DEBITO, CREDITO)
      VALUES (5, :ID, 1, 2024, $month, '62213030000', 10.25, NULL);
    INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOO (ID_NCLIVROCONTA, ID_NCLIVRO, ENT_CODIGO, EXE_ANO, MES, ECTCE_CODIGO, DEBITO, CREDITO)
      VALUES (6, :ID, 1, 2024, $month, '62213040000', NULL, 10.25);
  END
  EXECUTE PROCEDURE NCSP_ATUALIZA_CONTAS(2024, 1, $month, 'L', NULL, 1);
  EXECUTE PROCEDURE NCSP_ATUALIZA_CONTAS_DIARIO(2024, 1, $month, 'L', NULL, 1);
END^
SET TERM ; ^
COMMIT;
SQL
    printf '%6d entries  month %2d  %7.2f s\n' "$n" "$month" "$(echo "$(date +%s.%N) - $start" | bc)"
  done
done
rm -rf "$work"
