-- One competition shared by several PCs. @SKJEMA@ and @ROLLE@ are replaced by the
-- competition's schema and login role, each checked against a strict pattern and quoted as an
-- identifier before they reach this text. Runs in one transaction as the server's
-- administrator; the PCs log in as @ROLLE@ and reach the tables only through the functions
-- below and plain reads.

CREATE SCHEMA @SKJEMA@;

-- The one counter every append locks: events get gap-free numbers in commit order, so a PC
-- that reads "everything after n" never skips an event that commits late.
CREATE TABLE @SKJEMA@.teller (
    id integer PRIMARY KEY CHECK (id = 1),
    nr bigint NOT NULL
);
INSERT INTO @SKJEMA@.teller VALUES (1, 0);

CREATE TABLE @SKJEMA@.hendelse (
    nr bigint PRIMARY KEY,
    pc text NOT NULL,
    lopenr bigint NOT NULL,
    mottatt timestamptz NOT NULL DEFAULT clock_timestamp(),
    tid timestamptz,
    hva text NOT NULL,
    rad integer NOT NULL,
    startnr text NOT NULL,
    sted integer NOT NULL,
    kol integer NOT NULL,
    gammel text NOT NULL,
    ny text NOT NULL,
    klokke real NOT NULL,
    korr real NOT NULL,
    UNIQUE (pc, lopenr)
);

CREATE TABLE @SKJEMA@.pc (
    navn text PRIMARY KEY,
    sted text NOT NULL DEFAULT '',
    sist_sett timestamptz,
    klokkeavvik double precision
);

-- The set-up (the competition file with times and progress cleared), one row per version.
CREATE TABLE @SKJEMA@.oppsett (
    versjon integer PRIMARY KEY,
    basert_pa integer NOT NULL,
    etter_nr bigint NOT NULL,
    pc text NOT NULL,
    publisert timestamptz NOT NULL DEFAULT clock_timestamp(),
    fil bytea NOT NULL
);

-- Appends a PC's events (a JSON array of objects) in the order of their running numbers. An
-- event the server holds already (the same PC and running number) is skipped, so a resend
-- after a lost answer changes nothing. Returns the highest running number the server holds
-- for the PC.
CREATE FUNCTION @SKJEMA@.legg_til(p_pc text, p_hendelser jsonb) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @SKJEMA@, pg_temp AS $$
DECLARE
    h jsonb;
    n bigint;
    lagt integer := 0;
BEGIN
    IF p_pc IS NULL OR length(p_pc) = 0 OR length(p_pc) > 40 THEN
        RAISE EXCEPTION 'bad PC name';
    END IF;
    SELECT t.nr INTO n FROM teller t WHERE t.id = 1 FOR UPDATE;
    FOR h IN SELECT e FROM jsonb_array_elements(p_hendelser) AS e ORDER BY (e->>'lopenr')::bigint LOOP
        IF NOT EXISTS (SELECT 1 FROM hendelse x WHERE x.pc = p_pc AND x.lopenr = (h->>'lopenr')::bigint) THEN
            n := n + 1;
            INSERT INTO hendelse (nr, pc, lopenr, tid, hva, rad, startnr, sted, kol, gammel, ny, klokke, korr)
            VALUES (n, p_pc, (h->>'lopenr')::bigint, (h->>'tid')::timestamptz, h->>'hva', (h->>'rad')::integer,
                    h->>'startnr', (h->>'sted')::integer, (h->>'kol')::integer, h->>'gammel', h->>'ny',
                    (h->>'klokke')::real, (h->>'korr')::real);
            lagt := lagt + 1;
        END IF;
    END LOOP;
    IF lagt > 0 THEN
        UPDATE teller SET nr = n WHERE id = 1;
        PERFORM pg_notify(current_schema(), n::text);
    END IF;
    RETURN (SELECT coalesce(max(x.lopenr), 0) FROM hendelse x WHERE x.pc = p_pc);
END $$;

-- Publishes a new set-up version when p_basert is the current one; -1 otherwise (another PC
-- published first: take its version, then try again).
CREATE FUNCTION @SKJEMA@.publiser(p_pc text, p_basert integer, p_fil bytea) RETURNS integer
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @SKJEMA@, pg_temp AS $$
DECLARE
    n bigint;
    v integer;
BEGIN
    SELECT t.nr INTO n FROM teller t WHERE t.id = 1 FOR UPDATE;
    SELECT coalesce(max(o.versjon), 0) INTO v FROM oppsett o;
    IF v <> p_basert THEN
        RETURN -1;
    END IF;
    INSERT INTO oppsett (versjon, basert_pa, etter_nr, pc, fil) VALUES (v + 1, p_basert, n, p_pc, p_fil);
    PERFORM pg_notify(current_schema(), n::text);
    RETURN v + 1;
END $$;

-- A PC says it is there: its place, and its clock's offset to the server when measured.
-- Returns the highest running number the server holds for it.
CREATE FUNCTION @SKJEMA@.meld(p_pc text, p_sted text, p_avvik double precision) RETURNS bigint
LANGUAGE plpgsql SECURITY DEFINER SET search_path = @SKJEMA@, pg_temp AS $$
BEGIN
    IF p_pc IS NULL OR length(p_pc) = 0 OR length(p_pc) > 40 THEN
        RAISE EXCEPTION 'bad PC name';
    END IF;
    INSERT INTO pc (navn, sted, sist_sett, klokkeavvik) VALUES (p_pc, coalesce(p_sted, ''), clock_timestamp(), p_avvik)
    ON CONFLICT (navn) DO UPDATE SET sted = excluded.sted, sist_sett = excluded.sist_sett,
        klokkeavvik = coalesce(excluded.klokkeavvik, pc.klokkeavvik);
    RETURN (SELECT coalesce(max(x.lopenr), 0) FROM hendelse x WHERE x.pc = p_pc);
END $$;

CREATE FUNCTION @SKJEMA@.tid() RETURNS timestamptz
LANGUAGE sql STABLE AS $$ SELECT clock_timestamp() $$;

-- The PCs' rights: read the tables, call the functions; nothing else.
REVOKE ALL ON ALL FUNCTIONS IN SCHEMA @SKJEMA@ FROM PUBLIC;
REVOKE ALL ON ALL TABLES IN SCHEMA @SKJEMA@ FROM PUBLIC;
GRANT USAGE ON SCHEMA @SKJEMA@ TO @ROLLE@;
GRANT SELECT ON ALL TABLES IN SCHEMA @SKJEMA@ TO @ROLLE@;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA @SKJEMA@ TO @ROLLE@;
