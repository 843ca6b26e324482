#!/bin/sh
# The manual page formats without a warning from man or groff, whatever the reader's locale, and
# shows every Russian text of the program's windows: in Cyrillic in a UTF-8 locale, and as the
# page's own Latin transliteration with no locale, C, POSIX or a locale that is not installed,
# where the terminal has no Cyrillic letters. The page names those texts in one table of
# ".cyrillic <name> "<Cyrillic>" "<Latin>"" lines, read here. man-db keeps the page it formats
# for one locale and shows it in another, so the page is also read from a manual hierarchy of
# its own, first with no locale and then in C.UTF-8.
# Usage: check-manual-page.sh <tonarik.1.gz>
set -eu
page="$1"
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

gzip -dc "$page" >"$work/page.1"
sed -n 's/^\.cyrillic [^ ]* "\([^"]*\)" "\([^"]*\)"$/\1/p' "$work/page.1" >"$work/cyrillic"
sed -n 's/^\.cyrillic [^ ]* "\([^"]*\)" "\([^"]*\)"$/\2/p' "$work/page.1" >"$work/latin"
if [ ! -s "$work/cyrillic" ]; then
    fail "the manual page names no Russian texts in its .cyrillic table"
fi

# Runs man as a reader with nothing set but the locale given ("-" for none) and the settings
# that follow, on the page given as a file or by its name, keeping what it prints as <name>.txt
# and what it says on its error stream as <name>.log.
# Usage: read_page <name> <locale> <page file or name> [VAR=value...]
read_page() {
    name="$1"
    lang="$2"
    what="$3"
    shift 3
    [ "$lang" = "-" ] || set -- "$@" "LANG=$lang"
    case "$what" in
    */*) set -- "$@" man --warnings -l "$what" ;;
    *) set -- "$@" man --warnings "$what" ;;
    esac
    if ! env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$work" MANWIDTH=80 "$@" \
        >"$work/$name.txt" 2>"$work/$name.log"; then
        fail "$name: man cannot format the page:"
        cat "$work/$name.log" >&2
    fi
}

# What <name>.log holds beyond man's own word that the locale given is not installed, which is
# about the reader's system, not the page.
remarks_on_page() {
    grep -v "^man: can't set the locale; make sure \$LC_\* and \$LANG are correct\$" \
        "$work/$1.log" || true
}

# Whether <name>.txt, its lines joined, shows each text listed in the file given, one a line; a
# line may give two forms of a text, either of which will do, with a tab between them.
# Usage: shows_texts <name> <told> <list file>
shows_texts() {
    tr -s '\n ' '  ' <"$work/$1.txt" >"$work/$1.joined"
    tab=$(printf '\t')
    while IFS="$tab" read -r text other; do
        grep -qF -e "$text" -e "${other:-$text}" "$work/$1.joined" ||
            fail "$2: the page does not show \"$text\""
    done <"$3"
    if grep -qF -e '<<>>' -e '«»' "$work/$1.joined"; then
        fail "$2: the page shows an empty caption"
    fi
}

# Every locale a reader may have: C.UTF-8 shows the Cyrillic, the others the transliteration.
for lang in C.UTF-8 - C POSIX xx_XX.UTF-8; do
    name=$(printf 'locale_%s' "$lang" | tr -c 'A-Za-z0-9' '_')
    told="LANG=$lang"
    [ "$lang" != "-" ] || told="LANG unset"
    read_page "$name" "$lang" "$page"
    remarks=$(remarks_on_page "$name")
    [ -z "$remarks" ] || fail "$told: man --warnings has remarks on $page:
$remarks"
    if [ "$lang" = C.UTF-8 ]; then
        shows_texts "$name" "$told" "$work/cyrillic"
    else
        shows_texts "$name" "$told" "$work/latin"
    fi
done

# man-db keeps the page formatted with no locale in the hierarchy's cat1, and shows it from
# there in C.UTF-8 too: every text must show there still, if only as its transliteration.
mkdir -p "$work/man/man1" "$work/man/cat1"
cp "$page" "$work/man/man1/tonarik.1.gz"
read_page cached_unset - tonarik "MANPATH=$work/man"
read_page cached_utf8 C.UTF-8 tonarik "MANPATH=$work/man"
if [ -z "$(ls "$work/man/cat1")" ]; then
    fail "man kept no formatted page in $work/man/cat1, so the cache went untried"
fi
for name in cached_unset cached_utf8; do
    remarks=$(remarks_on_page "$name")
    [ -z "$remarks" ] || fail "$name: man --warnings has remarks on the page:
$remarks"
done
paste "$work/cyrillic" "$work/latin" >"$work/either"
shows_texts cached_utf8 "LANG=C.UTF-8 after a reading with no locale" "$work/either"

if ! LC_ALL=C.UTF-8 groff -k -ww -man -Tutf8 -z "$work/page.1" 2>"$work/groff.log" ||
    [ -s "$work/groff.log" ]; then
    fail "groff -ww has remarks on $page:"
    cat "$work/groff.log" >&2
fi

# The sections a reader of this program's page looks for.
for section in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS"; do
    grep -q "^$section\$" "$work/locale_C_UTF_8.txt" ||
        fail "the manual page has no section $section"
done
for variable in QT_SCALE_FACTOR QT_QPA_PLATFORM; do
    grep -q "$variable" "$work/locale_C_UTF_8.txt" || fail "the manual page does not name $variable"
done
[ "$failures" -eq 0 ] || exit 1
echo "$page: formats cleanly and shows every Russian text in every locale"
