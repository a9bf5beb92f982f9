-- Withdrawn staff reservations: the reservation as it stood, with who cancelled
-- it, why and when. CANCEL_SEQ numbers the withdrawals of one employee's place
-- in one slot (a place can be booked and cancelled again).
CREATE TABLE EC050HT (
  YAEYAK_DATE          VARCHAR(8) NOT NULL,
  LECTURE_ITEM_GUBUN   VARCHAR(2) NOT NULL,
  LECTURE_REC_GUBUN    VARCHAR(2) NOT NULL,
  LECTURE_DETAIL_GUBUN VARCHAR(2) NOT NULL,
  EMP_NO               VARCHAR(10) NOT NULL,
  CANCEL_SEQ           NUMERIC(4) NOT NULL,
  EMP_NAME             VARCHAR(30),
  YAEYAK_CNT           NUMERIC(4) DEFAULT 0 NOT NULL,
  REMARK               VARCHAR(500),
  CANCEL_REMARK        VARCHAR(40),
  BOOK_EMP_NO          VARCHAR(10),
  BOOK_IP              VARCHAR(40),
  BOOK_DATE            VARCHAR(14),
  U_EMP_NO             VARCHAR(10),
  U_IP                 VARCHAR(40),
  U_DATE               VARCHAR(14),
  PRIMARY KEY (YAEYAK_DATE, LECTURE_ITEM_GUBUN, LECTURE_REC_GUBUN, LECTURE_DETAIL_GUBUN, EMP_NO, CANCEL_SEQ)
);
