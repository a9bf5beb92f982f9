-- Weather observations, written by the resort's measuring stations and only read
-- here. Measuring points are codes of E0001; a reading the station did not
-- deliver stays NULL, so that averages can leave it out.
CREATE TABLE EA010MS (
  OBSE_DATE        VARCHAR(8) NOT NULL,
  OBSE_TIME        VARCHAR(6) NOT NULL,  -- hhmm, stations with seconds add ss
  OBSE_PLACE_GUBUN VARCHAR(2) NOT NULL,
  TEMPERATURE      NUMERIC(6,2),
  HUMIDITY         NUMERIC(5,1),
  WIND_VELOCITY    NUMERIC(6,2),
  WIND_DIRECTION   NUMERIC(5,1),
  RADIATION        NUMERIC(8,2),
  ATMOSPHERIC      NUMERIC(7,1),
  SNOWFALL         NUMERIC(6,1),
  PRIMARY KEY (OBSE_DATE, OBSE_PLACE_GUBUN, OBSE_TIME)
);
