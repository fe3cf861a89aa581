-- Schema of the 3D view database (DB_3D.MDB) as the drawing server reads it.
CREATE TABLE GPart (Id TEXT COLLATE NOCASE, SubId TEXT COLLATE NOCASE, x REAL, xo REAL, y REAL, yo REAL, z REAL,
                    x1 REAL, Klassenname TEXT, Identnummer TEXT);
CREATE TABLE Reihenfolge (Id TEXT COLLATE NOCASE, Position INTEGER);
CREATE TABLE FPL (Getriebe TEXT COLLATE NOCASE, Drehwinkel REAL, xo REAL, yo REAL, zo REAL);
CREATE TABLE DMST (Getriebeart TEXT COLLATE NOCASE, xo REAL, yo REAL, zo REAL);
CREATE TABLE Vorstufe (Getriebe TEXT COLLATE NOCASE, Systemdeckel TEXT);
CREATE TABLE Doppelgetriebe (Doppelgetriebe TEXT COLLATE NOCASE, yo REAL, Systemdeckel TEXT, Zwischendeckel TEXT, Vorschaltgetriebe TEXT);
CREATE TABLE SYSD (Getriebe TEXT COLLATE NOCASE, Motor TEXT COLLATE NOCASE, yo REAL, SYSDId TEXT, SYSDsubId TEXT);
