-- The packaged cellular-provider presets "CellProviders.sqlite". The program addresses only these ten columns by
-- name; every packaged row is a preset (userdefined 0) and no favourite (favorite 0). The modem settings list the
-- regions "Europe", "North America" and "Other".
-- Raise user_version whenever providers.csv changes: installed copies with a lower version then take the new
-- presets at their next start, keeping the rows their users saved.
CREATE TABLE providers (
    region text NOT NULL,
    country text NOT NULL,
    provider text NOT NULL,
    apn text NOT NULL,
    username text,
    password text,
    dialnumber text,
    catm1index integer,
    userdefined integer NOT NULL DEFAULT 0,
    favorite integer NOT NULL DEFAULT 0
);
PRAGMA user_version = 1;
