-- Schema of the 2D view database (DB_2D.MDB) as the drawing server reads it.
-- Key columns compare without case, as the Access tables did.
CREATE TABLE GPart (Id TEXT COLLATE NOCASE, SubId TEXT COLLATE NOCASE, x REAL, xo REAL, y REAL, yo REAL,
                    x1 REAL, Klassenname TEXT, Identnummer TEXT, Angle REAL);
CREATE TABLE Reihenfolge (Id TEXT COLLATE NOCASE, Position INTEGER);
CREATE TABLE ADHV (Ansicht TEXT COLLATE NOCASE, Getriebeart TEXT COLLATE NOCASE, ADHVansicht TEXT, Reihenfolge INTEGER, Drehwinkel INTEGER);
CREATE TABLE ADHH (Ansicht TEXT COLLATE NOCASE, Getriebeart TEXT COLLATE NOCASE, ADHHansicht TEXT, Reihenfolge INTEGER, Drehwinkel INTEGER);
CREATE TABLE ZWV (Ansicht TEXT COLLATE NOCASE, Getriebeart TEXT COLLATE NOCASE, ZWVansicht TEXT, Reihenfolge INTEGER, Drehwinkel INTEGER);
CREATE TABLE ZWH (Ansicht TEXT COLLATE NOCASE, Getriebeart TEXT COLLATE NOCASE, ZWHansicht TEXT, Reihenfolge INTEGER, Drehwinkel INTEGER);
CREATE TABLE HWV (Ansicht TEXT COLLATE NOCASE, Getriebeart TEXT COLLATE NOCASE, HWVansicht TEXT, Reihenfolge INTEGER, Drehwinkel INTEGER);
CREATE TABLE FLA (Ansicht TEXT COLLATE NOCASE, Getriebeart TEXT COLLATE NOCASE, Flanschansicht TEXT, Reihenfolge INTEGER, Drehwinkel INTEGER);
CREATE TABLE FPL (Ansicht TEXT COLLATE NOCASE, Getriebe TEXT COLLATE NOCASE, FPLansicht TEXT, Reihenfolge INTEGER, Drehwinkel INTEGER,
                  xo REAL, yo REAL);
CREATE TABLE DMST (Ansicht TEXT COLLATE NOCASE, Getriebeart TEXT COLLATE NOCASE, AnsichtDMST TEXT, Reihenfolge INTEGER, Drehwinkel INTEGER,
                   xo REAL, yo REAL);
CREATE TABLE HL (Ansicht TEXT COLLATE NOCASE, Klemmkastenlage TEXT COLLATE NOCASE, SubIdWert TEXT COLLATE NOCASE,
                 "Handlüftungsansicht" TEXT, Reihenfolge INTEGER, Drehwinkel INTEGER);
CREATE TABLE Vorstufe (Getriebe TEXT COLLATE NOCASE, Systemdeckel TEXT);
CREATE TABLE Doppelgetriebe (Doppelgetriebe TEXT COLLATE NOCASE, yo REAL, Systemdeckel TEXT, Zwischendeckel TEXT, Vorschaltgetriebe TEXT);
CREATE TABLE SYSD (Getriebe TEXT COLLATE NOCASE, Motor TEXT COLLATE NOCASE, yo REAL, SYSDId TEXT, SYSDsubId TEXT);
CREATE TABLE KLK (Ansicht TEXT COLLATE NOCASE, Klemmkastenlage TEXT COLLATE NOCASE, Klemmkastenansicht TEXT, Bremsenansicht TEXT,
                  Bremsenwinkel INTEGER, Reihenfolge INTEGER);
CREATE TABLE QXE (Ansicht TEXT COLLATE NOCASE, Klemmkastenlage TEXT COLLATE NOCASE, Adapteransicht TEXT, Reihenfolge INTEGER);
