-- Menus and rights of the suite's programs.
CREATE TABLE ZA040MS (
  PROJECT_ID   VARCHAR(20) NOT NULL,
  MENU_ID      VARCHAR(10) NOT NULL,
  MENU_NAME    VARCHAR(60),
  DISPLAY_SEQ  NUMERIC(5) DEFAULT 0,
  PRIMARY KEY (PROJECT_ID, MENU_ID)
);
CREATE TABLE ZA050MS (
  PROJECT_ID   VARCHAR(20) NOT NULL,
  MENU_ID      VARCHAR(10) NOT NULL,
  PROGRAM_ID   VARCHAR(10) NOT NULL,
  PROGRAM_NAME VARCHAR(100),
  DISPLAY_SEQ  NUMERIC(5) DEFAULT 0,
  PRIMARY KEY (PROJECT_ID, MENU_ID, PROGRAM_ID)
);
CREATE TABLE ZA130MS (
  EMP_NO        VARCHAR(20) NOT NULL,
  PROJECT_ID    VARCHAR(20) NOT NULL,
  PROJECT_LEVEL VARCHAR(10),
  PRIMARY KEY (EMP_NO, PROJECT_ID)
);
CREATE TABLE ZA140MS (
  PROJECT_ID    VARCHAR(20) NOT NULL,
  PROJECT_LEVEL VARCHAR(10) NOT NULL,
  PROGRAM_ID    VARCHAR(10) NOT NULL,
  PRIMARY KEY (PROJECT_ID, PROJECT_LEVEL, PROGRAM_ID)
);
CREATE TABLE ZA150MS (
  EMP_NO      VARCHAR(20) NOT NULL,
  PROJECT_ID  VARCHAR(20) NOT NULL,
  PROGRAM_ID  VARCHAR(10) NOT NULL,
  ADD_YN      VARCHAR(1) NOT NULL,
  PRIMARY KEY (EMP_NO, PROJECT_ID, PROGRAM_ID)
);

-- Common codes: HEAD is the group, DETAIL the code.
CREATE TABLE ZX010MS (
  HEAD        VARCHAR(10) NOT NULL,
  DETAIL      VARCHAR(20) NOT NULL,
  DETAIL_NAME VARCHAR(100),
  ITEM1  VARCHAR(50), ITEM2  VARCHAR(50), ITEM3  VARCHAR(50), ITEM4  VARCHAR(50), ITEM5  VARCHAR(50),
  ITEM6  VARCHAR(50), ITEM7  VARCHAR(50), ITEM8  VARCHAR(50), ITEM9  VARCHAR(50), ITEM10 VARCHAR(50),
  ITEM11 VARCHAR(50), ITEM12 VARCHAR(50), ITEM13 VARCHAR(50), ITEM14 VARCHAR(50), ITEM15 VARCHAR(50),
  SORT_SEQ    NUMERIC(5) DEFAULT 0,
  PRIMARY KEY (HEAD, DETAIL)
);
-- Report statements join a name per code column and row; with the name in the
-- index a lookup reads the index alone. (SQLite's plan then says "USING INDEX"
-- rather than "COVERING" when it puts a Bloom filter in front of the lookups:
-- the filter is filled from the table once per run, the names still come from
-- the index.)
CREATE INDEX ZX010MS_NAME ON ZX010MS (HEAD, DETAIL, DETAIL_NAME);

-- Zip codes (six digits) with their address parts.
CREATE TABLE ZX030MS (
  ZIP_CODE  VARCHAR(6) NOT NULL,
  SEQ       NUMERIC(5) NOT NULL,
  ADDRESS1  VARCHAR(60),
  ADDRESS2  VARCHAR(60),
  ADDRESS3  VARCHAR(100),
  POST_BOX  VARCHAR(60),
  PRIMARY KEY (ZIP_CODE, SEQ)
);
CREATE INDEX ZX030MS_ADDR3 ON ZX030MS (ADDRESS3);
-- Region of a zip-code prefix (the first three digits).
CREATE INDEX ZX030MS_PREFIX ON ZX030MS (SUBSTR(ZIP_CODE,1,3));

-- Calendar: one row per day with its weekday (1 Sunday .. 7 Saturday).
CREATE TABLE ZX020MS (
  CALN_DATE  VARCHAR(8) NOT NULL PRIMARY KEY,
  YOIL_CODE  NUMERIC(1),
  HOLIDAY_YN VARCHAR(1) DEFAULT 'N'
);
-- Every day of 2000 to 2060, so that the weekday reports count any season a
-- resort keeps. The days are numbered in order from Saturday 1 January 2000,
-- which gives the weekday; plain arithmetic, as a date function per row would
-- make every new database slower. Sundays and the fixed national holidays are
-- marked; the lunar ones move and are the resort's to set.
INSERT INTO ZX020MS (CALN_DATE, YOIL_CODE, HOLIDAY_YN)
WITH RECURSIVE YEARS (Y) AS (SELECT 2000 UNION ALL SELECT Y + 1 FROM YEARS WHERE Y < 2060),
MONTHS (M) AS (SELECT 1 UNION ALL SELECT M + 1 FROM MONTHS WHERE M < 12),
DAYS (D) AS (SELECT 1 UNION ALL SELECT D + 1 FROM DAYS WHERE D < 31)
SELECT CAST(Y * 10000 + M * 100 + D AS VARCHAR(8)), (N + 6) % 7 + 1,
       CASE WHEN (N + 6) % 7 = 0 OR M * 100 + D IN (101, 301, 505, 606, 815, 1003, 1009, 1225) THEN 'Y' ELSE 'N' END
FROM (SELECT Y, M, D, ROW_NUMBER() OVER (ORDER BY Y, M, D) - 1 AS N
      FROM YEARS, MONTHS, DAYS
      WHERE D <= CASE WHEN M = 2 THEN CASE WHEN Y % 4 = 0 AND (Y % 100 <> 0 OR Y % 400 = 0) THEN 29 ELSE 28 END
                      WHEN M IN (4, 6, 9, 11) THEN 30 ELSE 31 END) C;

-- Last number given per counter (rental numbers per date and area, receipts
-- per season...). A procedure that needs a number updates its counter row
-- first, so a second desk waits for the first one's commit instead of reading
-- the same maximum.
CREATE TABLE ZX000MS (
  NUM_KIND   VARCHAR(20) NOT NULL,
  NUM_KEY1   VARCHAR(30) NOT NULL,
  NUM_KEY2   VARCHAR(30) NOT NULL,
  LAST_NO    NUMERIC(12) DEFAULT 0 NOT NULL,
  PRIMARY KEY (NUM_KIND, NUM_KEY1, NUM_KEY2)
);
