-- What the restos liquidation list reads of the restos payments, a table of a later subsystem:
-- the book entry of the retention payment a liquidation's save wrote.
CREATE TABLE CON_PAGAMENTO_RESTOS (
    NCLVR_LCTO INTEGER
);
