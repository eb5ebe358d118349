-- A small e-reader library for trying the tool: rows for the tables of
-- kobo-schema.sql (load that first), with a few columns the tool ignores.
INSERT INTO content (ContentID, ContentType, MimeType, BookID, BookTitle, Title, Attribution, ISBN,
                     DateCreated, DateLastRead, ReadStatus, ___PercentRead, TimeSpentReading, ___UserID,
                     Publisher) VALUES
 ('file:///mnt/onboard/Frank Herbert/Dune.kepub.epub', '6', 'application/x-kobo-epub+zip', NULL, NULL,
  'Dune', 'Frank Herbert', '9780441172719', '2024-01-05T18:22:10.000', '2024-03-01T21:14:03Z', 1, 62, 41230, 'adobe_user', 'Ace'),
 ('file:///mnt/onboard/Frank Herbert/Dune.kepub.epub!OEBPS!chapter01.xhtml', '9', 'application/xhtml+xml',
  'file:///mnt/onboard/Frank Herbert/Dune.kepub.epub', 'Dune', 'Chapter 1', NULL, NULL, NULL, NULL, 0, 0, 0, 'adobe_user', NULL),
 ('5e1d2f3a-9b8c-4d7e-a6f5-0123456789ab', '6', 'application/x-kobo-epub+zip', NULL, NULL,
  'The Left Hand of Darkness', 'Ursula K. Le Guin', '9780441478125', '2023-11-20T09:00:00.000', '2024-02-11T07:45:51+00:00', 2, 100, 30110, 'kobo_user', 'Ace'),
 ('file:///mnt/onboard/Jane Austen/Emma.epub', '6', 'application/epub+zip', NULL, NULL,
  'Emma', 'Jane Austen', NULL, '2024-02-02T12:00:00.000', NULL, 0, 0, 0, 'adobe_user', NULL),
 ('file:///mnt/onboard/Unsorted/notes-from-underground.kepub.epub', '6', 'application/x-kobo-epub+zip', NULL, NULL,
  'Notes from Underground', NULL, NULL, '2024-02-20T08:30:00.000', '2024-02-28T22:10:00.250Z', 1, 12, 3600, 'adobe_user', NULL);

INSERT INTO Bookmark (BookmarkID, VolumeID, ContentID, StartContainerPath, Text, Annotation, ExtraAnnotationData,
                      DateCreated, ChapterProgress, Hidden, DateModified, Type) VALUES
 ('b6a1c0de-0001', 'file:///mnt/onboard/Frank Herbert/Dune.kepub.epub', 'OEBPS/chapter01.xhtml', 'span#kobo\.1\.1',
  'I must not fear. Fear is the mind-killer.', 'The litany against fear.', NULL,
  '2024-01-07T20:11:42.118', 0.25, 'false', '2024-01-07T20:12:00Z', 'note'),
 ('b6a1c0de-0002', 'file:///mnt/onboard/Frank Herbert/Dune.kepub.epub', 'OEBPS/chapter03.xhtml', 'span#kobo\.4\.2',
  'A beginning is the time for taking the most delicate care that the balances are correct.', NULL, NULL,
  '2024-01-09T21:03:11.507', 0.5, 'false', '2024-01-09T21:03:11Z', 'highlight'),
 ('b6a1c0de-0003', '5e1d2f3a-9b8c-4d7e-a6f5-0123456789ab', 'chapter07', 'span#kobo\.9\.1',
  'Light is the left hand of darkness, and darkness the right hand of light.', '', NULL,
  '2024-02-10T06:55:02.000', 0.75, 'false', '2024-02-10T06:55:02Z', 'highlight'),
 ('b6a1c0de-0004', 'file:///mnt/onboard/Frank Herbert/Dune.kepub.epub', 'OEBPS/chapter05.xhtml', 'span#kobo\.2\.7',
  'A deleted highlight the tool leaves alone.', NULL, NULL,
  '2024-01-12T10:00:00.000', 0.1, 'true', '2024-01-12T10:05:00Z', 'highlight'),
 ('b6a1c0de-0005', 'file:///mnt/onboard/Frank Herbert/Dune.kepub.epub', 'OEBPS/chapter05.xhtml', 'span#kobo\.2\.9',
  NULL, NULL, NULL, '2024-01-12T10:06:00.000', 0.1, 'false', '2024-01-12T10:06:00Z', 'dogear'),
 ('b6a1c0de-0006', 'file:///mnt/onboard/Unsorted/notes-from-underground.kepub.epub', 'chapter01', 'span#kobo\.3\.1',
  'I am a sick man... I am a spiteful man.', NULL, NULL,
  '2024-02-21T19:02:44.581', 0.05, 'false', NULL, 'highlight');

-- Newer firmware leaves DateModified empty for most highlights (above, the
-- last one) and keeps the reader's star ratings and reviews in `ratings`.
INSERT INTO ratings (ContentID, Rating, Review, DateModified) VALUES
 ('5e1d2f3a-9b8c-4d7e-a6f5-0123456789ab', 5, 'Estraven!', '2024-02-11T07:50:00Z');
