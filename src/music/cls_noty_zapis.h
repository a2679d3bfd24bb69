#pragma once

#include <QString>
#include <array>
#include <optional>

class Form1;

// The entry staff's reader and key signature: note names read from the heights of note pictures, the key
// signature placed beside the clef, and the five slot records of the staff's note pictures.
class clsNotyZapis {
public:
    explicit clsNotyZapis(Form1& form) : f(form) {}

    // The tone name of a note standing at Top `Vyska` of the entry staff, spelled by the sign standing at
    // that height or else by the key on the key button; "" for a height that names no note.
    QString ZjistiNotu(qint16 Vyska) const;
    // Moves the sharps or flats of key `Stupnice` ("G dur" .. "Ces dur") to their places beside the clef;
    // another text places nothing.
    void NastavStupnici(QString Stupnice);

    // The treble button ("7", "38") whose note picture picNota 0..4 shows, or "".
    QString CervenaNota0() const { return cervenaNota_[0]; }
    void setCervenaNota0(QString vNewValue) { cervenaNota_[0] = std::move(vNewValue); }
    QString CervenaNota1() const { return cervenaNota_[1]; }
    void setCervenaNota1(QString vNewValue) { cervenaNota_[1] = std::move(vNewValue); }
    QString CervenaNota2() const { return cervenaNota_[2]; }
    void setCervenaNota2(QString vNewValue) { cervenaNota_[2] = std::move(vNewValue); }
    QString CervenaNota3() const { return cervenaNota_[3]; }
    void setCervenaNota3(QString vNewValue) { cervenaNota_[3] = std::move(vNewValue); }
    QString CervenaNota4() const { return cervenaNota_[4]; }
    void setCervenaNota4(QString vNewValue) { cervenaNota_[4] = std::move(vNewValue); }

    // The same records by slot number 0..4.
    QString cervenaNota(int slot) const { return cervenaNota_.at(static_cast<std::size_t>(slot)); }
    void setCervenaNota(int slot, QString vNewValue) {
        cervenaNota_.at(static_cast<std::size_t>(slot)) = std::move(vNewValue);
    }

private:
    // The natural name `nazevNoty` as each key's signature changes it.
    static QString UpravNotuGdur(const QString& nazevNoty);
    static QString UpravNotuDdur(const QString& nazevNoty);
    static QString UpravNotuAdur(const QString& nazevNoty);
    static QString UpravNotuEdur(const QString& nazevNoty);
    static QString UpravNotuHdur(const QString& nazevNoty);
    static QString UpravNotuFisdur(const QString& nazevNoty);
    static QString UpravNotuCisdur(const QString& nazevNoty);
    static QString UpravNotuFdur(const QString& nazevNoty);
    static QString UpravNotuBdur(const QString& nazevNoty);
    static QString UpravNotuEsdur(const QString& nazevNoty);
    static QString UpravNotuAsdur(const QString& nazevNoty);
    static QString UpravNotuDesdur(const QString& nazevNoty);
    static QString UpravNotuGesdur(const QString& nazevNoty);
    static QString UpravNotuCesdur(const QString& nazevNoty);

    // A major key by its caption: sharps or flats, how many, and the operation that spells in it.
    struct Key {
        const char* caption;
        bool sharps;
        int count;
        QString (*UpravNotu)(const QString&);
    };
    // The fourteen keys with a signature, in the order a caption is compared with them.
    static const std::array<Key, 14>& keys();
    // The key of that caption; nothing for "C dur" and any other text.
    static const Key* findKey(const QString& caption);

    // The natural name read at Top `Vyska`, spelled by the sign standing there; nothing when none stands.
    std::optional<QString> spellBySign(qint16 Vyska, const QString& natural) const;
    // The natural name spelled by the key on the key button.
    QString spellByKey(const QString& natural) const;

    Form1& f;
    std::array<QString, 5> cervenaNota_;
};
