#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks what a desktop and a package need, then
# moves the prefix and runs the moved programs: they must find their styles and help there.
#   test_instalacji.sh BUDOWA WERSJA
set -euo pipefail
BUDOWA=$1
WERSJA=$2
ID=pl.tarvel.Przepisy

TMP=$(mktemp -d)
PID_OKNA=
sprzatanie() {
  [ -n "$PID_OKNA" ] && kill "$PID_OKNA" 2>/dev/null || true
  rm -rf "$TMP"
}
trap sprzatanie EXIT
TMP=$(cd "$TMP" && pwd -P)
BLEDY=0
blad() { echo "BŁĄD: $*" >&2; BLEDY=$((BLEDY + 1)); }
sprawdz_plik() { [ -s "$1" ] || blad "brak pliku $1"; }

PREFIKS=$TMP/prefiks
cmake --install "$BUDOWA" --prefix "$PREFIKS" >/dev/null

# The installed files.
DANE_PROGRAMU=$PREFIKS/share/tarvel-przepisy
for p in bin/tarvel-przepisy bin/przepisy \
         share/tarvel-przepisy/Lng/Polski.lng share/tarvel-przepisy/help/index.html \
         "share/tarvel-przepisy/Style/Podglad - Ksiazka.css" \
         "share/tarvel-przepisy/Style/Druk - Ksiazka (czarno-bialy).css" \
         share/applications/$ID.desktop share/metainfo/$ID.metainfo.xml \
         share/icons/hicolor/scalable/apps/$ID.svg share/man/man1/przepisy.1.gz; do
  sprawdz_plik "$PREFIKS/$p"
done
[ -x "$PREFIKS/bin/tarvel-przepisy" ] && [ -x "$PREFIKS/bin/przepisy" ] &&
  [ -x "$PREFIKS/libexec/tarvel-przepisy/przepisy-pdf" ] || blad "programy nie są wykonywalne"
[ -e "$PREFIKS/bin/przepisy-pdf" ] && blad "program pomocniczy przepisy-pdf w bin/"
for z in "$(dirname "$0")"/../../resources/help/*; do
  cmp -s "$z" "$DANE_PROGRAMU/help/$(basename "$z")" || blad "pomoc: $(basename "$z") inna niż w źródłach"
done

# PNG width and height are the big-endian words at bytes 16 and 20.
wymiary_png() {
  od -An -tu1 -j16 -N8 "$1" |
    awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}
for r in 48 64 128 256; do
  png=$PREFIKS/share/icons/hicolor/${r}x${r}/apps/$ID.png
  sprawdz_plik "$png"
  [ -s "$png" ] && [ "$(wymiary_png "$png")" = "${r}x${r}" ] ||
    blad "ikona $png ma wymiary $( [ -s "$png" ] && wymiary_png "$png") zamiast ${r}x${r}"
done

# Both validators, and the entry names what is installed.
desktop-file-validate "$PREFIKS/share/applications/$ID.desktop" || blad "desktop-file-validate"
appstreamcli validate --no-net "$PREFIKS/share/metainfo/$ID.metainfo.xml" >"$TMP/appstream.log" ||
  { cat "$TMP/appstream.log" >&2; blad "appstreamcli validate"; }
grep -qx "Exec=tarvel-przepisy" "$PREFIKS/share/applications/$ID.desktop" || blad "Exec w pliku .desktop"
grep -qx "Icon=$ID" "$PREFIKS/share/applications/$ID.desktop" || blad "Icon w pliku .desktop"
grep -q "<release version=\"$WERSJA\" date=\"[0-9-]*\"" "$PREFIKS/share/metainfo/$ID.metainfo.xml" ||
  blad "metainfo nie podaje wydania $WERSJA"

# One version everywhere.
[ "$("$PREFIKS/bin/przepisy" --version)" = "przepisy (Tarvel Przepisy) $WERSJA" ] ||
  blad "przepisy --version"
[ "$("$PREFIKS/bin/tarvel-przepisy" --version)" = "tarvel-przepisy (Tarvel Przepisy) $WERSJA" ] ||
  blad "tarvel-przepisy --version"

# The manual page says what --help says, and troff reads it without warnings.
zcat "$PREFIKS/share/man/man1/przepisy.1.gz" >"$TMP/przepisy.1"
grep -q "^\.TH PRZEPISY 1 .*Tarvel Przepisy $WERSJA" "$TMP/przepisy.1" || blad "nagłówek strony man"
LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$TMP/przepisy.1" 2>"$TMP/groff.log"
[ -s "$TMP/groff.log" ] && { cat "$TMP/groff.log" >&2; blad "groff ostrzega o stronie man"; }
for sekcja in NAZWA SKŁADNIA OPIS POLECENIA "OPCJE WSPÓLNE" "KOD WYJŚCIA" PLIKI; do
  grep -qx "\.SH $sekcja" "$TMP/przepisy.1" || blad "strona man bez sekcji $sekcja"
done
# The page's text with the troff escapes taken out.
sed -e 's/\\-/-/g' -e 's/\\f[BRI]//g' -e 's/\\e/\\/g' -e 's/^\\&//' "$TMP/przepisy.1" >"$TMP/man.txt"
while IFS= read -r wiersz; do
  tekst=$(printf '%s' "$wiersz" | sed -e 's/^Użycie: //' -e 's/^ *//')
  for czesc in "${tekst%%  *}" "${tekst##*  }"; do
    [ -z "$czesc" ] && continue
    grep -qF -- "$czesc" "$TMP/man.txt" || blad "strona man nie zawiera: $czesc"
  done
done < <("$PREFIKS/bin/przepisy" --help | grep -v ':$')

# A style that only this installation has.
ZNACZNIK="/* instalacja-$$-$RANDOM */"
printf '%s\n' "$ZNACZNIK" >>"$DANE_PROGRAMU/Style/Podglad - Ksiazka.css"

# Move the whole installation; the old place is gone.
PRZENIESIONY=$TMP/gdzie-indziej/usr
mkdir -p "$(dirname "$PRZENIESIONY")"
mv "$PREFIKS" "$PRZENIESIONY"
DANE_PROGRAMU=$PRZENIESIONY/share/tarvel-przepisy

# The moved command inlines the moved style into a page of a cookbook that has none.
KSIAZKA=$TMP/ksiazka
mkdir -p "$KSIAZKA/Przepisy/Zupy"
: >"$KSIAZKA/Przepisy/Zupy/Rosół.txt"
"$PRZENIESIONY/bin/przepisy" html '*kat*Zupy' --dane "$KSIAZKA" >"$TMP/zupy.html" ||
  blad "przepisy html w przeniesionej instalacji"
grep -qF "$ZNACZNIK" "$TMP/zupy.html" || blad "przepisy html nie użył stylu z przeniesionej instalacji"
[ "$("$PRZENIESIONY/bin/przepisy" szukaj Rosół --nazwy --dane "$KSIAZKA")" = "Zupy/Rosół" ] ||
  blad "przepisy szukaj w przeniesionej instalacji"

# The moved program names the moved folders in its help, and the manual is there.
DOM=$TMP/dom
export HOME=$DOM XDG_DATA_HOME=$DOM/data XDG_CONFIG_HOME=$DOM/config XDG_CACHE_HOME=$DOM/cache
export XDG_RUNTIME_DIR=$DOM/runtime QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
"$PRZENIESIONY/bin/tarvel-przepisy" --help >"$TMP/pomoc.txt"
grep -qxF "  pliki programu:    $DANE_PROGRAMU/" "$TMP/pomoc.txt" ||
  { cat "$TMP/pomoc.txt" >&2; blad "tarvel-przepisy --help nie wskazuje przeniesionych plików"; }
grep -qxF "  podręcznik:        $DANE_PROGRAMU/help/index.html" "$TMP/pomoc.txt" ||
  blad "tarvel-przepisy --help nie wskazuje przeniesionego podręcznika"
sprawdz_plik "$DANE_PROGRAMU/help/index.html"

# The moved command runs the moved helper of its pdf verb.
"$PRZENIESIONY/bin/przepisy" pdf Zupy/Rosół -o "$TMP/rosol.pdf" --dane "$KSIAZKA" ||
  blad "przepisy pdf w przeniesionej instalacji"
[ "$(head -c 5 "$TMP/rosol.pdf" 2>/dev/null)" = "%PDF-" ] ||
  blad "przepisy pdf w przeniesionej instalacji nie zapisał PDF"
grep -qxF "  dane użytkownika:  $XDG_DATA_HOME/Tarvel Przepisy/" "$TMP/pomoc.txt" ||
  blad "tarvel-przepisy --help nie wskazuje folderu danych"

# The moved window starts: a new user gets the shipped styles copied from the moved
# installation, and the window keeps running until it is ended.
"$PRZENIESIONY/bin/tarvel-przepisy" >"$TMP/okno.log" 2>&1 &
PID_OKNA=$!
STYL="$XDG_DATA_HOME/Tarvel Przepisy/Style/Podglad - Ksiazka.css"
for _ in $(seq 1 120); do
  grep -qF "$ZNACZNIK" "$STYL" 2>/dev/null && break
  kill -0 "$PID_OKNA" 2>/dev/null || break
  sleep 0.5
done
grep -qF "$ZNACZNIK" "$STYL" 2>/dev/null || blad "program w oknie nie skopiował stylów z przeniesionej instalacji"
sleep 2
if kill -0 "$PID_OKNA" 2>/dev/null; then
  kill -TERM "$PID_OKNA"
  status=0
  wait "$PID_OKNA" || status=$?
  PID_OKNA=
  [ "$status" -eq 143 ] || blad "program w oknie zakończył się kodem $status zamiast przez SIGTERM"
else
  status=0
  wait "$PID_OKNA" || status=$?
  PID_OKNA=
  cat "$TMP/okno.log" >&2
  blad "program w oknie skończył sam, kod $status"
fi

if [ "$BLEDY" -ne 0 ]; then
  echo "$BLEDY błędów" >&2
  exit 1
fi
echo "Instalacja w porządku: $PRZENIESIONY"
