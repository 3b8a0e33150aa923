-- What the unpaid-by-month lists (tags 7, 92) work out for each month of a 10,000-document bench year (2024, entity 1), both
-- ways in one run: the whole year's commitments worked out and the month's kept, then the
-- month's alone. isql-fb -user SYSDBA <kept home>/TORVANE_CONTABIL.FDB -i bench/unpaid-by-month.sql
SET STATS ON;
SET TERM ^ ;
EXECUTE BLOCK RETURNS (N INTEGER) AS
DECLARE M INTEGER = 1; DECLARE K INTEGER;
BEGIN N = 0;
  WHILE (M <= 12) DO BEGIN
    SELECT COUNT(*) FROM TORVANE_EMPENHO_FONTES(',1,', 2024, DATE '2024-01-01', DATE '2024-12-31') F
      WHERE F.TP_EMPENHO = 'E' AND EXTRACT(MONTH FROM F.EMP_DATA) = :M INTO :K;
    N = N + K; M = M + 1; END
  SUSPEND;
END^
EXECUTE BLOCK RETURNS (N INTEGER) AS
DECLARE M INTEGER = 1; DECLARE K INTEGER; DECLARE I DATE;
BEGIN N = 0;
  WHILE (M <= 12) DO BEGIN
    I = CAST('2024-' || M || '-01' AS DATE);
    SELECT COUNT(*) FROM TORVANE_EMPENHO_FONTES(',1,', 2024, DATE '2024-01-01', DATE '2024-12-31', NULL, NULL, :I, DATEADD(-1 DAY TO DATEADD(1 MONTH TO :I))) F
      WHERE F.TP_EMPENHO = 'E' AND EXTRACT(MONTH FROM F.EMP_DATA) = :M INTO :K;
    N = N + K; M = M + 1; END
  SUSPEND;
END^
SET TERM ; ^
