-- The tables of the e-reader's library database (KoboReader.sqlite) that the
-- tool and its companion read, as the firmware declares them: column types,
-- NOT NULL constraints, keys and indexes as on the device, with the columns
-- the tool reads and a few it does not. The example library, the fixtures of
-- the C++ tests and the device and package tests all start from this file.
CREATE TABLE content (
  ContentID TEXT NOT NULL,
  ContentType TEXT NOT NULL,
  MimeType TEXT NOT NULL,
  BookID TEXT,
  BookTitle TEXT,
  Title TEXT COLLATE NOCASE,
  Attribution TEXT COLLATE NOCASE,
  Description TEXT,
  DateCreated TEXT,
  Publisher TEXT,
  DateLastRead TEXT,
  ReadStatus INTEGER,
  ___SyncTime TEXT,
  ___UserID TEXT NOT NULL,
  ___FileSize INTEGER,
  ___PercentRead INTEGER,
  VolumeIndex INTEGER,
  Language TEXT,
  ISBN TEXT,
  ChapterIDBookmarked TEXT,
  adobe_location TEXT,
  TimeSpentReading INTEGER,
  Depth INTEGER,
  PRIMARY KEY (ContentID)
);

CREATE TABLE Bookmark (
  BookmarkID TEXT NOT NULL,
  VolumeID TEXT NOT NULL,
  ContentID TEXT NOT NULL,
  StartContainerPath TEXT NOT NULL,
  StartContainerChildIndex INTEGER,
  StartOffset INTEGER,
  EndContainerPath TEXT,
  EndContainerChildIndex INTEGER,
  EndOffset INTEGER,
  Text TEXT,
  Annotation TEXT,
  ExtraAnnotationData BLOB,
  DateCreated TEXT,
  ChapterProgress REAL,
  Hidden BOOL,
  Version TEXT,
  DateModified TEXT,
  Creator TEXT,
  UUID TEXT,
  UserID TEXT,
  SyncTime TEXT,
  Published BIT,
  ContextString TEXT,
  Type TEXT,
  PRIMARY KEY (BookmarkID)
);

-- Newer firmware keeps the reader's star ratings and reviews here.
CREATE TABLE ratings (
  ContentID TEXT NOT NULL,
  Rating INTEGER,
  Review TEXT,
  DateModified TEXT NOT NULL,
  PRIMARY KEY (ContentID)
);

CREATE INDEX content_bookid_index ON content(BookID);
CREATE INDEX bookmark_volumeid_index ON Bookmark(VolumeID);
