// The other settings: the words of the room boxes (zf_fjfzszb) and the two switches of the
// settings file that charging and receipt printing read.
#pragma once
#include <QString>

// Adds word under category unless the vocabulary already holds the word under any category;
// true when it was added.
bool addVocabularyWord(const QString &category, const QString &word);
void deleteVocabularyWord(qint64 iid);

// strmj "是"/"否" (property fee by floor area) and strdysd "1"/"0" (receipts print the meter
// readings), set on the run's settings and written to the settings file at once, so windows
// opened afterwards follow them; the price row zf_sdfdjb is reset to 0 as well (charging takes its
// prices from the fee items). False when the settings file cannot be written.
bool saveSwitches(bool areaFee, bool meterReadings);
