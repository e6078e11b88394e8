#!/bin/sh
# Makes a command's manual page from its own --help, so the two never say different things.
# The help is read as: line 1 "Użycie: ...", line 2 one sentence about the command, then
# sections, each a line "Nagłówek:" followed by entries "  hasło  opis" whose longer
# descriptions go on in lines indented deeper; any other line is a paragraph.
#   pomoc-na-man.sh PROGRAM WERSJA DATA WYJŚCIE.gz
set -eu
program=$1 wersja=$2 data=$3 wyjscie=$4
nazwa=$(basename "$program")
pomoc=$("$program" --help)
printf '%s\n' "$pomoc" | LC_ALL=C awk -v nazwa="$nazwa" -v wersja="$wersja" -v data="$data" '
function tekst(s) {
    gsub(/\\/, "\\e", s)
    gsub(/-/, "\\-", s)
    if (s ~ /^[.'"'"']/)
        s = "\\&" s
    return s
}
function wielkie(s,   i) {
    s = toupper(s)
    for (i = 1; i <= 9; i++)
        gsub(male[i], duze[i], s)
    return s
}
BEGIN {
    split("ą ć ę ł ń ó ś ź ż", male, " ")
    split("Ą Ć Ę Ł Ń Ó Ś Ź Ż", duze, " ")
    print ".\\\" -*- coding: UTF-8 -*-"
    printf ".TH %s 1 \"%s\" \"Tarvel Przepisy %s\" \"Polecenia użytkownika\"\n", toupper(nazwa), data, wersja
}
NR == 1 {
    if (sub(/^Użycie: /, "") != 1) {
        print "pomoc-na-man: pierwszy wiersz pomocy nie zaczyna się od \"Użycie: \"" > "/dev/stderr"
        exit 1
    }
    skladnia = $0
    next
}
NR == 2 {
    zdanie = $0
    sub(/\.$/, "", zdanie)
    print ".SH NAZWA"
    print nazwa " \\- " tolower(substr(zdanie, 1, 1)) substr(zdanie, 2)
    print ".SH SKŁADNIA"
    print tekst(skladnia)
    print ".SH OPIS"
    print tekst($0)
    next
}
/^$/ { next }
/^[^ ].*:$/ {
    sub(/:$/, "")
    print ".SH " wielkie($0)
    next
}
/^  [^ ]/ {
    wpis = substr($0, 3)
    opis = ""
    if (match(wpis, /   */)) {
        opis = substr(wpis, RSTART + RLENGTH)
        wpis = substr(wpis, 1, RSTART - 1)
    }
    print ".TP"
    print "\\fB" tekst(wpis) "\\fR"
    if (opis != "")
        print tekst(opis)
    next
}
/^   / {
    sub(/^ +/, "")
    print tekst($0)
    next
}
{
    print ".PP"
    print tekst($0)
}' > "$wyjscie.tmp"
gzip -9n -c "$wyjscie.tmp" > "$wyjscie"
rm -f "$wyjscie.tmp"
